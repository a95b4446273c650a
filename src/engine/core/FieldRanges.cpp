/*
 * Puts a declared range into words and tells why a value or a count falls outside it. An empty
 * refusal means that nothing is wrong, so one string serves as both verdict and message. Each end
 * is optional, and a missing one is not checked.
 */
#include "engine/core/FieldRanges.h"

#include <fmt/core.h>

namespace horde {
namespace {

std::string Ends(const std::optional<Bound>& least, const std::optional<Bound>& most) {
    // Ends of 0 and 10, both excluded, read "above 0 to 10, not itself".
    if (least && most) {
        return fmt::format("{}{} to {}{}", least->excluded ? "above " : "", least->Written(), most->Written(),
                           most->excluded ? ", not itself" : "");
    }
    if (least)
        return least->excluded ? fmt::format("above {}", least->Written())
                               : fmt::format("{} or more", least->Written());
    if (most)
        return most->excluded ? fmt::format("below {}", most->Written()) : fmt::format("at most {}", most->Written());
    return "any";
}

bool Below(double value, const Bound& least) {
    // The comparison is negated because NaN compares false with everything: turned round to `value
    // < least.value`, it would let NaN pass.
    return least.excluded ? !(value > least.value) : !(value >= least.value);
}

bool Above(double value, const Bound& most) {
    return most.excluded ? !(value < most.value) : !(value <= most.value);
}

}  // namespace

std::string Bound::Written() const {
    const auto single = static_cast<float>(value);
    // A value that survives the trip through float is written as a float: 0.1f shows as "0.1",
    // where the double would show 0.10000000149011612.
    return static_cast<double>(single) == value ? fmt::format("{}", single) : fmt::format("{}", value);
}

std::string FieldRange::Refusal(double value, std::string_view written) const {
    // A number that is not one (NaN) lies outside any end.
    if (least && Below(value, *least)) {
        // A value on an excluded end is refused too, as "0 is not above 0".
        return fmt::format("{} is {} {}, {}", written, least->excluded ? "not above" : "below", least->Written(),
                           least->what);
    }
    if (most && Above(value, *most)) {
        return fmt::format("{} is {} {}, {}", written, most->excluded ? "not below" : "above", most->Written(),
                           most->what);
    }
    return {};
}

std::string FieldRange::CountRefusal(size_t count, std::string_view written) const {
    if (fewest && static_cast<double>(count) < fewest->value) {
        return fmt::format("{} holds {} values, fewer than {}, {}", written, count, fewest->Written(), fewest->what);
    }
    if (mostValues && static_cast<double>(count) > mostValues->value) {
        return fmt::format("{} holds {} values, more than {}, {}", written, count, mostValues->Written(),
                           mostValues->what);
    }
    return {};
}

std::string FieldRange::Text() const {
    if (!list || (!fewest && !mostValues)) return Ends(least, most);
    // Three at least and three at most read "3 values", not "3 to 3 values".
    const std::string values = fewest && mostValues && fewest->value == mostValues->value
                                   ? fmt::format("{} values", fewest->Written())
                                   : fmt::format("{} values", Ends(fewest, mostValues));
    if (!least && !most) return values;
    // For example "2 to 4 values, each above 0".
    return fmt::format("{}, each {}", values, Ends(least, most));
}

}  // namespace horde
