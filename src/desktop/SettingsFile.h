/// "settings.json" in the data folder, which points the game at real servers.
#pragma once

#include <optional>

#include "engine/io/Files.h"
#include "framework/Settings.h"

namespace horde {

/// None when there is no such file. An unknown key, a missing address or a bad value is an Error that names the key.
std::optional<Settings> ReadSettingsFile(const Path& file);

}  // namespace horde
