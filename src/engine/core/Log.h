/// The engine's stream of messages, uncaught exceptions among them. The launcher prints it; the game reports from it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace horde {

enum class LogKind { Info, Warning, Error, Exception };

struct LogMessage {
    LogKind kind = LogKind::Info;
    std::string condition;
    std::string stack;  // for an exception: what was running when it was thrown
};

Signal<const LogMessage&>& LogStream();
/// An exception goes out once for each cause, its condition where it was thrown, so that a fault in a hook that
/// runs every frame is told once and leaves room for the others.
void Log(LogKind kind, std::string_view condition, std::string_view stack = {});
/// A new run tells each cause again.
void ForgetToldCauses();

/// Runs `action`. An exception is logged, as thrown in `where()`, and goes no further. Answers whether all went well.
template <class Action, class Where>
bool Guarded(const Action& action, const Where& where) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Log(LogKind::Exception, failure.what(), where());
        return false;
    }
}

}  // namespace horde
