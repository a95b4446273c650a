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
    if (level <= messageLevel) WriteToFile(messageLevel, message);
}

/// Kept, since joining paths allocates and battles log as they run.
const Path& LogFile() {
    static Path folder;
    static Path file;
    if (const Path& current = Engine::Current().folders.persistent; file.empty() || current != folder) {
        folder = current;
        file = folder / "log.txt";
    }
    return file;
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
    try {
        LogError(message);
    } catch (const std::exception&) {
        // The console has been told, and the frame must go on.
    }
}

void OnException(std::string_view text) {
    try {
        WriteToFile(LogLevel::Exception, text);
    } catch (const std::exception&) {
        // This is the handler of last resort: there is nobody left to tell, and the report matters more.
    }
    if (report) report(text);
}

void WriteToFile(LogLevel messageLevel, std::string_view message) {
    const std::string_view mark = std::filesystem::exists(LogFile()) ? "" : byteOrderMark;
    const DateTime::Parts now = DateTime::Local(Clock::UtcMilliseconds()).Split();
    fmt::memory_buffer line;
    fmt::format_to(fmt::appender(line), "{}{}-{:02}-{:02} {:02}:{:02}:{:02}:{} : {}\n", mark, now.year, now.month,
                   now.day, now.hour, now.minute, now.second, EnumName(messageLevel), message);
    AppendToFile(LogFile(), {line.data(), line.size()});
}

void WriteFormatted(LogLevel messageLevel, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer message;
    fmt::vformat_to(fmt::appender(message), format, arguments);
    WriteIfWanted(messageLevel, {message.data(), message.size()});
}

}  // namespace Debug
}  // namespace horde
