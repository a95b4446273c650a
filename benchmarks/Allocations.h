/// Counts the program's calls of operator new.
#pragma once

#include <cstddef>

namespace horde {

size_t AllocationCount();

}  // namespace horde
