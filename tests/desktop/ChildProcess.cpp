/*
 * Starts a program through fork and exec with its output in a file, and gets its exit code through
 * waitpid. HasEnded keeps the code it collects, so Wait and Stop can be called again after the
 * child is gone.
 */
#include "desktop/ChildProcess.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace horde {

using namespace std::chrono_literals;

ChildProcess::ChildProcess(std::vector<std::string> command, Path file) : outputFile(std::move(file)) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The copies that dup2 makes lack the close-on-exec flag, so the program keeps its two output
    // streams but not this descriptor.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id = output < 0 ? -1 : fork();
    if (id < 0) Fail("cannot start {}", command.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A test runner started in the background, or under nohup, passes these on ignored.
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    close(output);
}

bool ChildProcess::HasEnded() {
    int status = 0;
    // A child can be reaped only once, so a stored code has to be tested before waitpid is called.
    if (!exitCode && waitpid(id, &status, WNOHANG) == id) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode.has_value();
}

// Kills the child after 90 seconds, then waits on until it is reaped.
int ChildProcess::Wait() {
    while (!Eventually([this] { return HasEnded(); })) kill(id, SIGKILL);
    return *exitCode;
}

int ChildProcess::Stop() {
    if (!HasEnded()) kill(id, SIGTERM);
    return Wait();
}

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace horde
