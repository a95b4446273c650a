/// Failures are exceptions that say what went wrong and where. The frame loop catches and reports them.
#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace horde {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailFormatted(fmt::string_view format, fmt::format_args arguments);

/// Throws an Error with the formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    FailFormatted(format, fmt::make_format_args(arguments...));
}

/// The object behind a pointer that must not be null: Require(row, "monster row").
template <class T>
T& Require(T* pointer, std::string_view what) {
    if (!pointer) Fail("missing {}", what);
    return *pointer;
}

}  // namespace horde
