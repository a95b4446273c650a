/*
 * Puts a field's declared target into words, from its kind, its table or reason, its stride and
 * the values that mean none.
 */
#include "data/References.h"

#include <fmt/format.h>

namespace horde {

std::string Target::Text() const {
    std::string text;
    switch (kind) {
        // Row and Curve break out to gain the endings below; the other kinds return at once, so a
        // stride or a none range set on them is not told.
        case Names::Row: text = fmt::format("a row of {}", table); break;
        case Names::Curve: text = fmt::format("an experience curve, the rows of {} of that levelupType", table); break;
        case Names::Picture: return "a picture, Atlas/name, or empty for the stand-in";
        case Names::Sound: return "a sound, or empty for silence";
        case Names::Clip: return fmt::format("a clip of the clip set {}", table);
        case Names::Layer: return fmt::format("a layer, a child of the root of template {}", table);
        case Names::Template: return fmt::format("a template: {}", why);
        case Names::Own: return fmt::format("its own id: {}", why);
        case Names::Unread: return fmt::format("an id, not followed: {}", why);
        case Names::Number: return fmt::format("no id: {}", why);
        case Names::Words: return fmt::format("words: {}", why);
    }
    if (stride == 2) text = "pairs of " + text + " and a number";
    // NoneAtOrBelow leaves INT_MIN as the lower end, so only the upper one is printed. A Row
    // target of table Weapon with None(0) takes the other branch: "a row of Weapon, 0 for none".
    // The default range, 1 to 0, adds nothing.
    if (noneFrom == INT_MIN) {
        text += fmt::format(", {} or less for none", noneTo);
    } else if (noneFrom <= noneTo) {
        text += fmt::format(", {} for none", noneFrom);
    }
    return text;
}

}  // namespace horde
