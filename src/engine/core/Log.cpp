#include "engine/core/Log.h"

#include <cstdio>
#include <unordered_set>

#include <fmt/core.h>

namespace horde {
namespace {

/// Causes beyond these are told every time, so that memory stays bounded when every exception reads differently.
constexpr size_t rememberedCauses = 1024;

std::unordered_set<std::string>& ToldCauses() {
    static std::unordered_set<std::string> told;
    return told;
}

bool ToldBefore(std::string_view condition, std::string_view stack) {
    std::unordered_set<std::string>& told = ToldCauses();
    std::string cause = fmt::format("{}\n{}", condition, stack);
    if (told.contains(cause)) return true;
    if (told.size() < rememberedCauses) told.insert(std::move(cause));
    return false;
}

}  // namespace

Signal<const LogMessage&>& LogStream() {
    static Signal<const LogMessage&> stream;
    return stream;
}

void Log(LogKind kind, std::string_view condition, std::string_view stack) {
    try {
        if (kind == LogKind::Exception && ToldBefore(condition, stack)) return;
        LogStream().Raise({kind, std::string(condition), std::string(stack)});
    } catch (const std::exception& failure) {
        // This is the last handler, and the stream itself has failed.
        fmt::print(stderr, "{}\nwhile logging: {}\n", failure.what(), condition);
    }
}

void ForgetToldCauses() {
    ToldCauses().clear();
}

}  // namespace horde
