// The sweep: takes the shipped content apart one piece at a time, and expects the build to refuse each result, naming
// it, or the soak's bot to play it to the end of a battle that reaches what was changed, without an error or a stall.
#include <atomic>
#include <charconv>
#include <csignal>
#include <mutex>
#include <random>
#include <span>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "support/HeadlessEngine.h"
#include "sweep/Trials.h"

namespace horde {
namespace {

constexpr std::string_view usage = R"(usage: scripts/sweep [OPTION]...
Takes the shipped content apart one piece at a time. The row sweep takes out each row of each table and each monster's
skill group, and misspells each column head; the number sweep gives each number field of each table, of the bullet
curtains and of the monsters' skill file 0, its sign turned, three zeros more, and nothing. The build must refuse each
result, naming its file with its row, column or record, or the soak's bot must play it to the end of a battle that
reaches what was changed, within bounds of time and memory. A trial whose battles play but never reach what it
changed proves nothing: it is told and counted as not reached, neither played nor failed.

  --sweep rows|numbers  only one of the two (by default both)
  --rows N     the rows, records or places of each number field that the number sweep tries, drawn by the seed
               (default 2)
  --sample N   try only N trials, drawn by the seed (by default all)
  --seed S     the seed of the draws and of the battles (default 1)
  --jobs J     trials at once (default 3)
  --only TEXT  try only the trials whose description holds TEXT, such as "MonsterConfig.tsv: row"; may be given again
  --each       print a line for each trial, with what a refusal named
)";

constexpr int publishSeconds = 120;
// On the shipped content, the soak plays one battle of any level in at most 0.6 s of processor time from its start,
// and a round of all ten in 2.6 s, at a peak of 18 MB. A trial may take four to six times that: a start and each
// battle that it plays get these.
constexpr double startProcessorSeconds = 1;
constexpr double battleProcessorSeconds = 1.5;
// A battle that the soak watches for its whole hour, as its monsters lose life all along (one of a life that the bot
// cannot take sooner, which is the designer's choice), plays as long as fifteen of the shipped content's.
constexpr double outlastedProcessorSeconds = 15 * battleProcessorSeconds;
constexpr int soakSeconds = 120;  // on the clock, for a machine that is busy with more than the sweep
constexpr long soakMegabytes = 100;

struct Options {
    std::optional<size_t> sample;
    int seed = 1;
    unsigned jobs = 3;
    size_t rows = 2;
    bool each = false;
    std::vector<std::string> only;  // any of these
    std::optional<Trial::Sweep> sweep;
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
        if (word == "--only" || word == "--sweep") {
            if (++i == words.size()) return std::nullopt;
            const std::string_view text = words[i];
            if (word == "--only") {
                options.only.emplace_back(text);
            } else if (text == "rows" || text == "numbers") {
                options.sweep = text == "rows" ? Trial::Sweep::Rows : Trial::Sweep::Numbers;
            } else {
                return std::nullopt;
            }
            continue;
        }
        if (word != "--sample" && word != "--seed" && word != "--jobs" && word != "--rows") return std::nullopt;
        if (!(value = number())) return std::nullopt;
        if (word == "--sample") options.sample = static_cast<size_t>(*value);
        if (word == "--seed") options.seed = *value;
        if (word == "--jobs") options.jobs = std::max(1, *value);
        if (word == "--rows") options.rows = static_cast<size_t>(std::max(1, *value));
    }
    return options;
}

/// Set by Ctrl-C or a request to end: the programs under way are ended, and no trial starts.
volatile std::sig_atomic_t stopping = 0;

void Stop(int /*signal*/) {
    stopping = 1;
}

struct Ran {
    enum class End { Exited, Signalled, TooLong, TooBig, Stopped };

    End end = End::Exited;
    int code = 0;
    double processorSeconds = 0;
    long peakMegabytes = 0;
};

/// The most memory that a program has held since it started, from the kernel's account of it; 0 while the process
/// is still the sweep's copy of itself, whose memory is the sweep's.
long PeakMegabytes(pid_t process, std::string_view program) {
    std::FILE* file = std::fopen(fmt::format("/proc/{}/status", process).c_str(), "r");
    if (!file) return 0;
    char line[256];
    bool started = false;
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, file)) {
        const std::string_view text = line;
        // The kernel keeps 15 characters of the name.
        if (text.starts_with("Name:")) started = Trim(text.substr(5)) == program.substr(0, 15);
        if (text.starts_with("VmHWM:")) kilobytes = std::atol(line + 6);
    }
    std::fclose(file);
    return started ? kilobytes / 1024 : 0;
}

struct Limits {
    int seconds = 0;
    double processorSeconds = 0;  // none when 0
    long megabytes = 0;           // none when 0
};

/// Runs a program with its output in a file, in a process group of its own, which is ended whole when it goes past a
/// limit or the sweep is stopped.
Ran Run(const std::vector<std::string>& command, const Path& output, Limits limits) {
    // Its temporary files go beside the output, so that they go with the sweep's folder however the program ends.
    std::vector<std::string> settings{"TMPDIR=" + output.parent_path().string()};
    for (char** setting = environ; *setting; ++setting) {
        if (!std::string_view(*setting).starts_with("TMPDIR=")) settings.emplace_back(*setting);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) Fail("cannot start {}", command[0]);
    if (child == 0) {
        setpgid(0, 0);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0) _exit(127);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execve(arguments[0], arguments.data(), environment.data());
        _exit(127);
    }
    setpgid(child, child);  // as the child does, so that neither waits on the other
    const std::string program = Path(command[0]).filename().string();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
    Ran ran;
    int status = 0;
    rusage usage{};
    const auto end = [&](Ran::End why) {
        kill(-child, SIGKILL);
        wait4(child, &status, 0, &usage);
        ran.end = why;
    };
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        ran.peakMegabytes = std::max(ran.peakMegabytes, PeakMegabytes(child, program));
        if (stopping) {
            end(Ran::End::Stopped);
        } else if (std::chrono::steady_clock::now() > deadline) {
            end(Ran::End::TooLong);
        } else if (limits.megabytes && ran.peakMegabytes > limits.megabytes) {
            end(Ran::End::TooBig);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        break;
    }
    ran.processorSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (ran.end != Ran::End::Exited) return ran;
    if (limits.processorSeconds && ran.processorSeconds > limits.processorSeconds) ran.end = Ran::End::TooLong;
    if (limits.megabytes && ran.peakMegabytes > limits.megabytes) ran.end = Ran::End::TooBig;
    if (ran.end == Ran::End::Exited && !WIFEXITED(status)) ran.end = Ran::End::Signalled;
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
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

/// The lines of a refusal that name the trial's file, indented.
std::string Naming(const Trial& trial, const std::string& output) {
    std::string lines;
    for (const std::string_view line : Split(output, "\n")) {
        if (HoldsWord(line, trial.file.filename().string())) lines += fmt::format("    {}\n", Trim(line));
    }
    return lines;
}

/// As the soak's last line says: "3 battles, ..."
int BattlesPlayed(const std::string& output) {
    const size_t line = output.rfind(" battles, ");
    const size_t start = line == output.npos ? output.npos : output.rfind('\n', line);
    return line == output.npos ? 1 : std::max(1, std::atoi(output.c_str() + (start == output.npos ? 0 : start + 1)));
}

/// As the soak says: "2 battles went on for longer than a battle is watched".
int BattlesOutlasted(const std::string& output) {
    const size_t line = output.rfind(" battles went on for longer than a battle is watched");
    if (line == output.npos) return 0;
    const size_t start = output.rfind('\n', line);
    return std::atoi(output.c_str() + (start == output.npos ? 0 : start + 1));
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
        fmt::print("{} trials, {} at once\n", trials.size(), options.jobs);
        std::fflush(stdout);
        std::vector<std::thread> workers;
        for (unsigned job = 0; job < std::min<size_t>(options.jobs, trials.size()); ++job) {
            workers.emplace_back([this] { Work(); });
        }
        for (std::thread& worker : workers) worker.join();
        if (stopping)
            fmt::print("stopped, with {} of {} tried\n", refused + played + unreached + failed, trials.size());
        fmt::print("{} tried: {} refused, {} played, {} not reached, {} failed\n",
                   refused + played + unreached + failed, refused, played, unreached, failed);
        return failed == 0 && !stopping;
    }

private:
    enum class Result { Refused, Played, Unreached, Failed, Stopped };

    /// Each worker has a copy of the content of its own, and puts each file back after its trial.
    void Work() {
        const TemporaryFolder scratch;
        const Path content = scratch.path / "content";
        std::filesystem::copy(CheckoutContent(), content, std::filesystem::copy_options::recursive);
        for (size_t index = next++; index < trials.size() && !stopping; index = next++) {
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
        const Ran published =
            horde::Run({(build / "publisher").string(), "pack", content.string(), (build / "HotUpdate.so").string(),
                        (build / "keys/module.key").string(), (scratch / "server").string()},
                       output, {.seconds = publishSeconds});
        if (published.end == Ran::End::Stopped) return Result::Stopped;
        std::string said = ReadBytes(output);
        if (published.end != Ran::End::Exited) {
            detail = "the build did not end\n" + Tail(said);
            return Result::Failed;
        }
        if (published.code != 0) {
            const bool named = Names(trial, said);
            detail = named ? Naming(trial, said) : "refused without naming it\n" + Tail(said);
            return named ? Result::Refused : Result::Failed;
        }
        std::vector<std::string> soak = {(build / "horde_soak").string(), "--content", content.string(), "--seed",
                                         std::to_string(options.seed)};
        if (trial.level) {
            soak.insert(soak.end(), {"--level", std::to_string(*trial.level), "--battles", "1"});
        } else {
            soak.insert(soak.end(), {"--battles", std::to_string(LevelCount(content))});
        }
        if (trial.weapon) soak.insert(soak.end(), {"--weapon", std::to_string(*trial.weapon)});
        if (trial.piece) soak.insert(soak.end(), {"--wear", std::to_string(*trial.piece)});
        for (const std::string& piece : trial.reach) soak.insert(soak.end(), {"--reach", piece});
        Ran soaked = horde::Run(soak, output, {.seconds = soakSeconds, .megabytes = soakMegabytes});
        said = ReadBytes(output);
        if (soaked.end == Ran::End::Exited &&
            soaked.processorSeconds > startProcessorSeconds + battleProcessorSeconds * BattlesPlayed(said) +
                                          outlastedProcessorSeconds * BattlesOutlasted(said)) {
            soaked.end = Ran::End::TooLong;
        }
        const std::string figures =
            fmt::format("{:.1f} s of processor time, {} MB", soaked.processorSeconds, soaked.peakMegabytes);
        switch (soaked.end) {
            case Ran::End::Stopped: return Result::Stopped;
            case Ran::End::TooLong:
                detail = fmt::format("the battles took too long ({})\n", figures) + Tail(said);
                return Result::Failed;
            case Ran::End::TooBig:
                detail = fmt::format("the battles took too much memory ({})\n", figures) + Tail(said);
                return Result::Failed;
            case Ran::End::Signalled: detail = "the soak ended on a signal\n" + Tail(said); return Result::Failed;
            case Ran::End::Exited: break;
        }
        if (soaked.code != 0) {
            detail = "the battles did not play\n" + Tail(said);
            return Result::Failed;
        }
        detail = figures;
        if (trial.reach.empty()) return Result::Played;
        // The soak says "reached PIECE in battle N", or "reached none of ..."
        const size_t at = said.find("reached ");
        const std::string line = at == said.npos ? "" : said.substr(at, said.find('\n', at) - at);
        if (line.empty() || line.starts_with("reached none")) return Result::Unreached;
        detail = fmt::format("{}, {}", line, figures);
        return Result::Played;
    }

    void Tell(const Trial& trial, Result result, const std::string& detail) {
        const std::scoped_lock lock(telling);
        switch (result) {
            case Result::Refused:
                ++refused;
                if (options.each) fmt::print("refused {}, naming it:\n{}", trial.what, detail);
                break;
            case Result::Played:
                ++played;
                if (options.each) fmt::print("played  {}: {}\n", trial.what, detail);
                break;
            case Result::Unreached:
                ++unreached;
                fmt::print("NOT REACHED {}: the battles played, but none reached {} ({})\n", trial.what,
                           fmt::join(trial.reach, " or "), detail);
                break;
            case Result::Failed:
                ++failed;
                fmt::print("FAILED  {}: {}", trial.what, detail.ends_with('\n') ? detail : detail + "\n");
                break;
            case Result::Stopped: break;
        }
        std::fflush(stdout);
    }

    const Options options;
    const std::vector<Trial> trials;
    std::atomic<size_t> next = 0;
    std::mutex telling;
    int refused = 0, played = 0, unreached = 0, failed = 0;
};

}  // namespace
}  // namespace horde

int main(int argc, char** argv) {
    const auto options = horde::ParseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", horde::usage);
        return 2;
    }
    struct sigaction stop {};
    stop.sa_handler = horde::Stop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    try {
        using horde::Trial;
        const horde::Path content = horde::CheckoutContent();
        std::vector<Trial> trials;
        if (options->sweep.value_or(Trial::Sweep::Rows) == Trial::Sweep::Rows) trials = horde::RowTrialsOf(content);
        if (options->sweep.value_or(Trial::Sweep::Numbers) == Trial::Sweep::Numbers) {
            std::ranges::move(horde::NumberTrialsOf(content, options->rows, static_cast<unsigned>(options->seed)),
                              std::back_inserter(trials));
        }
        if (!options->only.empty()) {
            std::erase_if(trials, [&](const Trial& trial) {
                return std::ranges::none_of(
                    options->only, [&](const std::string& text) { return trial.what.find(text) != std::string::npos; });
            });
            if (trials.empty()) {
                fmt::print(stderr, "sweep: no trial holds {}\n", fmt::join(options->only, " or "));
                return 1;
            }
        }
        if (options->sample && *options->sample < trials.size()) {
            std::mt19937 random(static_cast<unsigned>(options->seed));
            std::shuffle(trials.begin(), trials.end(), random);
            trials.resize(*options->sample);
        }
        const bool passed = horde::Sweep(*options, std::move(trials)).Run();
        return horde::stopping ? 130 : passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sweep: {}\n", error.what());
        return 1;
    }
}
