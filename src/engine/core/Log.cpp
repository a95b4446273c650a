#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/core.h>

namespace horde {

Signal<const LogMessage&>& LogStream() {
    static Signal<const LogMessage&> stream;
    return stream;
}

void Log(LogKind kind, std::string_view condition, std::string_view stack) {
    try {
        LogStream().Raise({kind, std::string(condition), std::string(stack)});
    } catch (const std::exception& failure) {
        // This is the last handler, and the stream itself has failed.
        fmt::print(stderr, "{}\nwhile logging: {}\n", failure.what(), condition);
    }
}

}  // namespace horde
