/// For a test that checks what an error says.
#pragma once

#include <string>

#include "engine/core/Error.h"

namespace horde {

/// The message of the Error that `action` throws.
std::string FailureOf(const auto& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no failure";
}

}  // namespace horde
