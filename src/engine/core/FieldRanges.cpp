#include "engine/core/FieldRanges.h"

#include <fmt/core.h>

namespace horde {
namespace {

std::string Ends(const std::optional<Bound>& least, const std::optional<Bound>& most) {
    if (least && most) return fmt::format("{} to {}", least->value, most->value);
    if (least) return fmt::format("{} or more", least->value);
    if (most) return fmt::format("at most {}", most->value);
    return "any";
}

}  // namespace

std::string FieldRange::Refusal(double value, std::string_view written) const {
    if (least && value < least->value) return fmt::format("{} is below {}, {}", written, least->value, least->what);
    if (most && value > most->value) return fmt::format("{} is above {}, {}", written, most->value, most->what);
    return {};
}

std::string FieldRange::CountRefusal(size_t count, std::string_view written) const {
    if (fewest && static_cast<double>(count) < fewest->value) {
        return fmt::format("{} holds {} values, fewer than {}, {}", written, count, fewest->value, fewest->what);
    }
    if (mostValues && static_cast<double>(count) > mostValues->value) {
        return fmt::format("{} holds {} values, more than {}, {}", written, count, mostValues->value, mostValues->what);
    }
    return {};
}

std::string FieldRange::Text() const {
    if (!list || (!fewest && !mostValues)) return Ends(least, most);
    const std::string values = fewest && mostValues && fewest->value == mostValues->value
                                   ? fmt::format("{} values", fewest->value)
                                   : fmt::format("{} values", Ends(fewest, mostValues));
    if (!least && !most) return values;
    return fmt::format("{}, each {}", values, Ends(least, most));
}

}  // namespace horde
