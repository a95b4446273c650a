/// A program that a test runs, with all its output in a file. It never outlives the test.
#pragma once

#include <functional>
#include <vector>

#include <sys/types.h>

#include "engine/io/Files.h"

namespace horde {

class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, Path outputFile);
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id; }
    std::string Output() const { return ReadBytes(outputFile); }

    /// These answer the exit code, or -1 for a program that a signal ended. One that hangs is killed.
    int Wait();
    int Stop();

private:
    bool HasEnded();

    Path outputFile;
    pid_t id;
    std::optional<int> exitCode;
};

/// Asks until the answer is yes, or a generous time has gone by.
bool Eventually(const std::function<bool()>& done);

}  // namespace horde
