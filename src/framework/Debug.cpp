#include "framework/Debug.h"

#include "engine/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace horde {

HORDE_ENUM_NAMES(LogLevel, Log, Warning, Error, Exception)

namespace Debug {
namespace {

void WriteIfWanted(LogLevel messageLevel, std::string_view message) {
    if (level <= messageLevel) WriteToFile(messageLevel, message);
}

std::string NowText() {
    const DateTime::Parts now = DateTime::Local(Clock::UtcMilliseconds()).Split();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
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

void OnException(std::string_view text) {
    try {
        WriteToFile(LogLevel::Exception, text);
    } catch (const std::exception&) {
        // This is the handler of last resort: there is nobody left to tell, and the report matters more.
    }
    if (report) report(text);
}

void WriteToFile(LogLevel messageLevel, std::string_view message) {
    const Path path = Engine::Current().folders.persistent / "log.txt";
    const std::string_view mark = std::filesystem::exists(path) ? "" : byteOrderMark;
    AppendToFile(path, fmt::format("{}{}:{} : {}\n", mark, NowText(), EnumName(messageLevel), message));
}

}  // namespace Debug
}  // namespace horde
