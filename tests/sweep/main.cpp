// The sweep: takes the shipped content apart one piece at a time, and expects the build to refuse each result, naming
// it, or the soak's bot to play every level of it to the end, without an error or a stall.
#include <atomic>
#include <charconv>
#include <mutex>
#include <random>
#include <span>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "support/HeadlessEngine.h"
#include "sweep/Trials.h"

namespace horde {
namespace {

constexpr std::string_view usage = R"(usage: scripts/sweep [OPTION]...
Takes the shipped content apart one piece at a time: each row of each table, each column head misspelt, each monster's
skill group. The build must refuse each result, naming it, or the soak's bot must play every level of it to the end.

  --sample N   try only N trials, drawn by the seed (by default all)
  --seed S     the seed of the sample and of the battles (default 1)
  --jobs J     trials at once (default: the number of processors)
  --only TEXT  try only the trials whose description holds TEXT, such as "MonsterConfig.tsv: row"
  --each       print a line for each trial
)";

constexpr int publishSeconds = 120;
constexpr int soakSeconds = 600;  // ten levels take a few seconds; a battle that floods the field takes for ever

struct Options {
    std::optional<size_t> sample;
    int seed = 1;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool each = false;
    std::vector<std::string> only;  // any of these
};

std::optional<Options> ParseOptions(std::span<char*> words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const auto number = [&]() -> std::optional<int> {
            const std::string_view text = ++i < words.size() ? words[i] : "";
            int value = 0;
            const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
            if (error != std::errc() || end != text.end() || value < 0) return std::nullopt;
            return value;
        };
        std::optional<int> value;
        if (word == "--each") {
            options.each = true;
            continue;
        }
        if (word == "--only") {
            if (++i == words.size()) return std::nullopt;
            options.only.emplace_back(words[i]);
            continue;
        }
        if (word != "--sample" && word != "--seed" && word != "--jobs") return std::nullopt;
        if (!(value = number())) return std::nullopt;
        if (word == "--sample") options.sample = static_cast<size_t>(*value);
        if (word == "--seed") options.seed = *value;
        if (word == "--jobs") options.jobs = std::max(1, *value);
    }
    return options;
}

/// Runs a program with its output in a file, and answers its exit code; -1 when a signal or the time limit ended it.
int Run(const std::vector<std::string>& command, const Path& output, int seconds) {
    const pid_t child = fork();
    if (child < 0) Fail("cannot start {}", command[0]);
    if (child == 0) {
        setpgid(0, 0);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0) _exit(127);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        std::vector<char*> arguments;
        for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The last few lines of a program's output, indented, to go below a failure.
std::string Tail(const std::string& output, int lines = 6) {
    size_t at = output.find_last_not_of('\n');
    for (int i = 0; i < lines && at != output.npos && at > 0; ++i) at = output.rfind('\n', at - 1);
    const std::string_view tail = at == output.npos ? output : std::string_view(output).substr(at + 1);
    std::string indented;
    for (const std::string_view line : Split(Trim(tail), "\n")) indented += fmt::format("    {}\n", line);
    return indented;
}

int LevelCount(const Path& content) {
    int rows = -1;  // the head
    for (const std::string_view line : Split(ReadText(content / "tables/LevelConfig.tsv"), "\n")) {
        rows += !Trim(line).empty();
    }
    return std::max(rows, 1);
}

class Sweep {
public:
    Sweep(Options options, std::vector<Trial> trials) : options(options), trials(std::move(trials)) {}

    bool Run() {
        std::vector<std::thread> workers;
        for (unsigned job = 0; job < std::min<size_t>(options.jobs, trials.size()); ++job) {
            workers.emplace_back([this] { Work(); });
        }
        for (std::thread& worker : workers) worker.join();
        fmt::print("{} tried: {} refused, {} played, {} failed\n", trials.size(), refused, played, failed);
        return failed == 0;
    }

private:
    enum class Result { Refused, Played, Failed };

    /// Each worker has a copy of the content of its own, and puts each file back after its trial.
    void Work() {
        const TemporaryFolder scratch;
        const Path content = scratch.path / "content";
        std::filesystem::copy(CheckoutContent(), content, std::filesystem::copy_options::recursive);
        for (size_t index = next++; index < trials.size(); index = next++) {
            const Trial& trial = trials[index];
            const std::string original = ReadBytes(content / trial.file);
            ReplaceFile(content / trial.file, trial.text);
            std::string detail;
            const Result result = Try(trial, content, scratch.path, detail);
            ReplaceFile(content / trial.file, original);
            Tell(trial, result, detail);
        }
    }

    Result Try(const Trial& trial, const Path& content, const Path& scratch, std::string& detail) const {
        const Path build = HORDE_BUILD_DIR;
        const Path output = scratch / "output.txt";
        std::filesystem::remove_all(scratch / "server");
        const int published =
            horde::Run({(build / "publisher").string(), "pack", content.string(), (build / "HotUpdate.so").string(),
                        (build / "keys/module.key").string(), (scratch / "server").string()},
                       output, publishSeconds);
        std::string said = ReadBytes(output);
        if (published != 0) {
            const bool named = std::ranges::any_of(
                trial.mentions, [&](const std::string& word) { return said.find(word) != said.npos; });
            detail =
                named ? std::string(Trim(said.substr(0, said.find('\n')))) : "refused without naming it\n" + Tail(said);
            return named ? Result::Refused : Result::Failed;
        }
        const int soaked = horde::Run({(build / "horde_soak").string(), "--content", content.string(), "--seed",
                                       std::to_string(options.seed), "--battles", std::to_string(LevelCount(content))},
                                      output, soakSeconds);
        said = ReadBytes(output);
        if (soaked == 0) return Result::Played;
        detail = (soaked < 0 ? "the battles did not end\n" : "the battles did not play\n") + Tail(said);
        return Result::Failed;
    }

    void Tell(const Trial& trial, Result result, const std::string& detail) {
        const std::scoped_lock lock(telling);
        switch (result) {
            case Result::Refused:
                ++refused;
                if (options.each) fmt::print("refused {}: {}\n", trial.what, detail);
                break;
            case Result::Played:
                ++played;
                if (options.each) fmt::print("played  {}\n", trial.what);
                break;
            case Result::Failed:
                ++failed;
                fmt::print("FAILED  {}: {}", trial.what, detail.ends_with('\n') ? detail : detail + "\n");
                break;
        }
        std::fflush(stdout);
    }

    const Options options;
    const std::vector<Trial> trials;
    std::atomic<size_t> next = 0;
    std::mutex telling;
    int refused = 0, played = 0, failed = 0;
};

}  // namespace
}  // namespace horde

int main(int argc, char** argv) {
    const auto options = horde::ParseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", horde::usage);
        return 2;
    }
    try {
        std::vector<horde::Trial> trials = horde::TrialsOf(horde::CheckoutContent());
        if (!options->only.empty()) {
            std::erase_if(trials, [&](const horde::Trial& trial) {
                return std::ranges::none_of(
                    options->only, [&](const std::string& text) { return trial.what.find(text) != std::string::npos; });
            });
        }
        if (options->sample && *options->sample < trials.size()) {
            std::mt19937 random(static_cast<unsigned>(options->seed));
            std::shuffle(trials.begin(), trials.end(), random);
            trials.resize(*options->sample);
        }
        return horde::Sweep(*options, std::move(trials)).Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sweep: {}\n", error.what());
        return 1;
    }
}
