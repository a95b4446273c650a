/// Small integer settings, kept in "preferences.json" in the persistent data folder.
#pragma once

#include <string_view>

namespace horde::Preferences {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

}  // namespace horde::Preferences
