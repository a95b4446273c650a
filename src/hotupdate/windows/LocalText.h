/// The windows' own words, from the localisation table.
#pragma once

#include <fmt/core.h>

#include "engine/ui/Text.h"

namespace horde {

/// The text of that key, with the values in place of its braces. An unknown key is an error.
std::string LocalizedWith(std::string_view key, fmt::format_args values);

template <class... Values>
std::string Localized(std::string_view key, const Values&... values) {
    return LocalizedWith(key, fmt::make_format_args(values...));
}

/// Minutes and seconds: "3:07".
std::string ClockText(float seconds);

/// A text that its template gives by key.
class LocalText final : public Text {
public:
    HORDE_MORE_FIELDS(Text, key)

private:
    void OnEnable() override { text = Localized(key); }

    std::string key;
};

}  // namespace horde
