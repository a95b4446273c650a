/*
 * Copies the list to the front of the fixed array; places left over stay monostate, which Get
 * rejects.
 */
#include "battle/entity/SetupArgs.h"

#include <algorithm>

namespace horde {

SetupArgs::SetupArgs(std::initializer_list<Value> list) {
    if (list.size() > values.size()) Fail("{} set-up arguments, with room for {}", list.size(), values.size());
    std::ranges::copy(list, values.begin());
}

}  // namespace horde
