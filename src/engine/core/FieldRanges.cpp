#include "engine/core/FieldRanges.h"

#include <fmt/core.h>

namespace horde {

std::string FieldRange::Refusal(double value, std::string_view written) const {
    if (least && value < least->value) return fmt::format("{} is below {}, {}", written, least->value, least->what);
    if (most && value > most->value) return fmt::format("{} is above {}, {}", written, most->value, most->what);
    return {};
}

std::string FieldRange::Text() const {
    if (least && most) return fmt::format("{} to {}", least->value, most->value);
    if (least) return fmt::format("{} or more", least->value);
    if (most) return fmt::format("at most {}", most->value);
    return "any";
}

}  // namespace horde
