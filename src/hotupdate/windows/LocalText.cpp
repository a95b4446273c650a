/*
 * Fills patterns from the localisation table with values, and writes times as a clock does.
 */
#include "hotupdate/windows/LocalText.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Register.h"
#include "framework/Localization.h"

namespace horde {

HORDE_COMPONENT(LocalText);

std::string LocalizedWith(std::string_view key, fmt::format_args values) {
    const std::optional<std::string> pattern = Localization::Get(key);
    if (!pattern) Fail("no text for the key {}", key);
    return fmt::vformat(*pattern, values);
}

std::string ClockText(float seconds) {
    // Negative times show as 0:00. For 187 seconds, 187 / 60 is 3 and 187 % 60 is 7, which gives
    // 3:07.
    const int whole = std::max(ToInt(seconds), 0);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace horde
