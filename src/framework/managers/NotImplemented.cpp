/*
 * Ends an unsupported manager call with an Error naming the operation.
 */
#include "framework/managers/NotImplemented.h"

#include "engine/core/Error.h"

namespace horde {

void NotImplemented(std::source_location operation) {
    Fail("not implemented: {}", operation.function_name());
}

}  // namespace horde
