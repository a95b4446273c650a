#include "framework/Entry.h"

#include "engine/scene/Register.h"

namespace horde {

// For a pooled object that has no behaviour, such as a map.
HORDE_COMPONENT(Entry);

}  // namespace horde
