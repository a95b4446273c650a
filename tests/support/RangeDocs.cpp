/*
 * Turns a declared range into one line of text: the limits on the number of values come first,
 * then the limits on a value itself, joined by semicolons; a range open to any value gives only
 * its reason.
 */
#include "support/RangeDocs.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace horde {

std::string RangeEndsInDocs(const FieldRange& range) {
    if (range.Any()) return std::string(range.anyBecause);
    std::vector<std::string> ends;
    for (const std::optional<Bound>& bound : {range.fewest, range.mostValues}) {
        if (bound)
            ends.push_back(fmt::format("{} value{}: {}", bound->Written(), bound->value == 1 ? "" : "s", bound->what));
    }
    for (const std::optional<Bound>& bound : {range.least, range.most}) {
        if (bound) ends.push_back(fmt::format("{}: {}", bound->Written(), bound->what));
    }
    return fmt::format("{}", fmt::join(ends, "; "));
}

}  // namespace horde
