#include "framework/Settings.h"

namespace horde {

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

}  // namespace horde
