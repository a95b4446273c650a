/// The texts of the chosen language, from the resource "Locale/Language". The choice is kept in the preferences.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"

namespace horde {

enum class Language { SimplifiedChinese, TraditionalChinese, English };

namespace Localization {

/// Called after each load.
extern Callback OnLocale;

horde::Language Language();
/// Stores the choice without reloading.
void SetLanguage(horde::Language language);
/// Stores the choice and reloads, unless it is the current one.
void SwitchTo(horde::Language language);

void Load();
/// Loads without calling OnLocale. A repeated key or a short line throws, and the old texts stay.
void LoadLocal();
inline void LoadRemote() {}

/// Loads on first use. None for an unknown key.
std::optional<std::string> Get(std::string_view key);

}  // namespace Localization
}  // namespace horde
