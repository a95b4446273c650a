/*
 * Keeps the chosen language and a table from key to text in that language. Both are filled on
 * demand: Language() reads the stored choice at its first call, and Get loads the table when there
 * is none. SwitchTo stores the choice before it reloads, because LoadLocal picks its column by
 * Language().
 */
#include "framework/Localization.h"

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"

namespace horde::Localization {
namespace {

constexpr std::string_view resourceName = "Locale/Language";
constexpr std::string_view preferenceKey = "Language";

std::optional<horde::Language> current;
std::optional<NameMap<std::string>> texts;

}  // namespace

Callback OnLocale;

horde::Language Language() {
    if (!current) current = static_cast<horde::Language>(Preferences::GetInt(preferenceKey));
    return *current;
}

void SetLanguage(horde::Language language) {
    current = language;
    Preferences::SetInt(preferenceKey, EnumValue(language));
}

void SwitchTo(horde::Language language) {
    if (current == language) return;
    SetLanguage(language);
    Load();
}

void Load() {
    LoadLocal();
    // The copy keeps the callable alive if the listener assigns OnLocale while it runs.
    if (const Callback listener = OnLocale) listener();
}

void LoadLocal() {
    const std::string table = Resources::GetText(resourceName);
    const std::vector<std::string_view> lines = Split(table, "\r\n");
    NameMap<std::string> loaded;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string_view> fields = Split(lines[i], ",");
        const int language = EnumValue(Language());
        // Field 0 is the key, so language n stands in field n + 1: English, which is 2, needs at
        // least four fields. A stored number that fits no column ends here too.
        if (language < 0 || language >= std::ssize(fields) - 1) {
            Fail("{}, line {}: no text for language {}", resourceName, i + 1, language);
        }
        if (!loaded.emplace(fields[0], fields[language + 1]).second) {
            Fail("{}, line {}: the key {} is repeated", resourceName, i + 1, fields[0]);
        }
    }
    texts = std::move(loaded);
}

std::optional<std::string> Get(std::string_view key) {
    if (!texts) Load();
    const auto found = texts->find(key);
    if (found == texts->end()) return std::nullopt;
    return found->second;
}

}  // namespace horde::Localization
