/// The body of every manager operation that the game itself never calls. A module overrides those that it uses; the
/// others must not pretend to succeed.
#pragma once

#include <source_location>

namespace horde {

/// Throws an Error that names the calling operation.
[[noreturn]] void NotImplemented(std::source_location operation = std::source_location::current());

}  // namespace horde
