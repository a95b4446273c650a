/*
 * Formats the type-erased arguments that Fail passes and throws the Error.
 */
#include "engine/core/Error.h"

namespace horde {

void FailFormatted(fmt::string_view format, fmt::format_args arguments) {
    throw Error(fmt::vformat(format, arguments));
}

}  // namespace horde
