/// An empty base for the hot-update module's one-of-a-kind components.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class Singleton : public Component {};

}  // namespace horde
