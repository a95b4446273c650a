/*
 * Holds the declared number ranges against two other lists: the keys that the parameters know, and
 * the tables in docs/formats.md. Unmatched compares names in both directions, and Rows renders
 * declarations as the exact table lines which the docs must contain. A new key therefore needs a
 * declaration, a new size here and a row in the docs.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "data/skills/Barrage.h"
#include "data/skills/SkillParam.h"
#include "engine/io/Files.h"
#include "support/HeadlessEngine.h"
#include "support/RangeDocs.h"

namespace horde {
namespace {

/// The keys without a declaration, and the declarations of no key.
std::vector<std::string> Unmatched(const std::vector<std::string_view>& keys, std::span<const FieldRange> ranges) {
    // Keys {a, b} with declarations {b, c} give {"a", "no key c"}; an empty result means that the
    // two sets of names agree.
    std::vector<std::string> unmatched;
    for (const std::string_view key : keys) {
        if (std::ranges::find(ranges, key, &FieldRange::field) == ranges.end()) unmatched.emplace_back(key);
    }
    for (const FieldRange& range : ranges) {
        if (std::ranges::find(keys, range.field) == keys.end())
            unmatched.push_back(fmt::format("no key {}", range.field));
    }
    return unmatched;
}

TEST(NumberRanges, EveryCurtainFieldAndSkillParameterDeclaresARangeOrWhyAnyValuePlays) {
    EXPECT_EQ(CurtainRanges::Undeclared(), std::vector<std::string>{});
    EXPECT_EQ(Unmatched(SkillParam::Keys(), SkillParam::Ranges()), std::vector<std::string>{});
    EXPECT_EQ(Unmatched(TriggerParam::Keys(), TriggerParam::Ranges()), std::vector<std::string>{});
    // Two empty lists would match each other, so the sizes are fixed as well.
    EXPECT_EQ(SkillParam::Keys().size(), 58u);
    EXPECT_EQ(TriggerParam::Keys().size(), 13u);
}

std::string Rows(std::string_view part, std::span<const FieldRange> ranges) {
    std::string rows;
    for (const FieldRange& range : ranges) {
        // The docs are searched for this text byte by byte, so spaces and backticks count.
        rows += fmt::format("| {} | `{}` | {} | {} |\n", part, range.field, range.Text(), RangeEndsInDocs(range));
    }
    return rows;
}

// One declaration drives the build and the docs; the test shows the lines that the docs should hold.
TEST(NumberRanges, TheFormatsDocGivesTheRangeOfEveryCurtainFieldAndSkillParameter) {
    const std::string doc = ReadText(CheckoutContent().parent_path() / "docs/formats.md");
    const std::string curtains = Rows("record", CurtainRanges::Record()) + Rows("event", CurtainRanges::Event()) +
                                 Rows("condition", CurtainRanges::Condition());
    const std::string skills = Rows("skill", SkillParam::Ranges()) + Rows("trigger", TriggerParam::Ranges());
    for (const std::string& rows : {curtains, skills}) {
        const size_t at = doc.find("|---|---|---|---|\n" + rows);
        // The separator line with its line feed is 18 characters long, so the substring starts
        // just after the last expected row. A "|" there would be a row without a declaration. The
        // test for npos comes first, as substr would throw from there.
        const bool listed = at != doc.npos && !doc.substr(at + 18 + rows.size()).starts_with("|");
        EXPECT_TRUE(listed) << "docs/formats.md should list, and no more:\n" << rows;
    }
}

}  // namespace
}  // namespace horde
