/// The game's log: each message is one line of "log.txt" in the persistent data folder.
/// A line that the file does not take is lost, and only it: the console is told once, and the next line tries again.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/io/Files.h"

namespace horde {

enum class LogLevel { Log, Warning, Error, Exception };

namespace Debug {

/// The lowest level that is written.
extern LogLevel level;
/// Where OnException sends its text. The boot component sets it.
extern std::function<void(std::string_view)> report;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// An error of the disk that the log file is on, which the log file may well not take: the console is told too.
void LogDiskError(std::string_view message);
/// Writes whatever the level, then reports.
void OnException(std::string_view text);
void WriteToFile(LogLevel messageLevel, std::string_view message);
/// The same into the log of `folder`, for a message from before the engine, and its clock, are up.
void WriteToFile(const Path& folder, int64_t utcMilliseconds, LogLevel messageLevel, std::string_view message);

/// Obeys `level`. A line of ordinary length is written without allocating.
void WriteFormatted(LogLevel messageLevel, fmt::string_view format, fmt::format_args arguments);

// The same with formatting: Debug::Log("wave {}", wave).
template <class... Args>
requires(sizeof...(Args) > 0) void Log(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(LogLevel::Log, format, fmt::make_format_args(arguments...));
}

template <class... Args>
requires(sizeof...(Args) > 0) void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
requires(sizeof...(Args) > 0) void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

// Development chatter, which is never written.
void LogFormat(const auto&...) {}
void LogWarningFormat(const auto&...) {}
void LogErrorFormat(const auto&...) {}
void Assert(const auto&...) {}

}  // namespace Debug
}  // namespace horde
