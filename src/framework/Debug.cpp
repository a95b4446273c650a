/*
 * Turns messages into timestamped lines and appends them to the log file. The plain and the
 * formatted calls are filtered by `level` first, while OnException and WriteToFile skip that
 * filter. Both routes end in AppendLine, run under Guard, which swallows standard exceptions so
 * that a failed append does not reach the caller.
 */
#include "framework/Debug.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace horde {

HORDE_ENUM_NAMES(LogLevel, Log, Warning, Error, Exception)

namespace Debug {
namespace {

void WriteIfWanted(LogLevel messageLevel, std::string_view message) {
    // The enumerators ascend in severity: with `level` at Warning, a Log message is dropped and an
    // Error passes.
    if (level <= messageLevel) WriteToFile(messageLevel, message);
}

/// Kept, since joining paths allocates and battles log as they run.
const Path& LogFile() {
    static Path folder;
    static Path file;
    // The path is rebuilt when the persistent folder differs from the last one seen, so the cache
    // follows a change of folder.
    if (const Path& current = Engine::Current().folders.persistent; file.empty() || current != folder) {
        folder = current;
        file = folder / "log.txt";
    }
    return file;
}

/// Set from a line that could not be written to the next one that could, so that the console hears of it once.
bool failing = false;

void AppendLine(const Path& file, int64_t utcMilliseconds, LogLevel messageLevel, std::string_view message) {
    std::error_code missing;
    // For a missing file, file_size sets the error and returns the maximum value, not 0, hence the
    // second test. A missing or empty file starts with the byte order mark.
    const bool fresh = std::filesystem::file_size(file, missing) == 0 || missing;
    const DateTime::Parts now = DateTime::Local(utcMilliseconds).Split();
    fmt::memory_buffer line;
    fmt::format_to(fmt::appender(line), "{}{}-{:02}-{:02} {:02}:{:02}:{:02}:{} : {}\n", fresh ? byteOrderMark : "",
                   now.year, now.month, now.day, now.hour, now.minute, now.second, EnumName(messageLevel), message);
    AppendToFile(file, {line.data(), line.size()});
}

/// A full or read-only disk costs the line, never the caller; the next line tries the file again.
void Guard(const auto& append) {
    try {
        append();
        failing = false;
    } catch (const std::exception& failure) {
        // The exchange yields the old flag: the first failure reads false and warns, later ones
        // read true and stay quiet until a success resets it.
        if (!std::exchange(failing, true)) {
            horde::Log(LogKind::Warning,
                       fmt::format("The log is lost until it can be written again: {}", failure.what()));
        }
    }
}

}  // namespace

LogLevel level = LogLevel::Log;
std::function<void(std::string_view)> report;

void Log(std::string_view message) {
    WriteIfWanted(LogLevel::Log, message);
}

void LogWarning(std::string_view message) {
    WriteIfWanted(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    WriteIfWanted(LogLevel::Error, message);
}

void LogDiskError(std::string_view message) {
    horde::Log(LogKind::Error, message);
    LogError(message);
}

void OnException(std::string_view text) {
    // Written before reporting, so the line has been attempted even if the handler throws.
    WriteToFile(LogLevel::Exception, text);
    if (report) report(text);
}

void WriteToFile(LogLevel messageLevel, std::string_view message) {
    Guard([&] { AppendLine(LogFile(), Clock::UtcMilliseconds(), messageLevel, message); });
}

void WriteToFile(const Path& folder, int64_t utcMilliseconds, LogLevel messageLevel, std::string_view message) {
    Guard([&] { AppendLine(folder / "log.txt", utcMilliseconds, messageLevel, message); });
}

void WriteFormatted(LogLevel messageLevel, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer message;
    fmt::vformat_to(fmt::appender(message), format, arguments);
    WriteIfWanted(messageLevel, {message.data(), message.size()});
}

}  // namespace Debug
}  // namespace horde
