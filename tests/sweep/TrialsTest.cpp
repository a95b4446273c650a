/*
 * Checks how the sweep makes its slips and how it recognises a refusal, without running the build
 * or the soak. The first test gives Names lines of output written by hand, for a trial built here
 * and for two picked from what RowTrialsOf makes of the checkout's content. The other two follow
 * the number slips, first as bare text, then as whole files set against the shipped ones.
 */
#include <ranges>
#include <set>

#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"
#include "sweep/Trials.h"

namespace horde {
namespace {

TEST(SweepTrials, ARefusalNamesATrialOnlyByItsFileWithItsRowOrColumnOnOneLine) {
    const Trial trial{.file = "tables/LvConfig.tsv", .places = {"row 1", "1 names no row", "column lv"}};
    const std::pair<const char*, bool> outputs[] = {
        {"publisher: no pack was made, for the game would stop on this content:\n  tables/LvConfig.tsv row 1: x", true},
        {"  /tmp/c/tables/LvConfig.tsv row 7, column next: 1 names no row of tables/LvConfig.tsv", true},
        {"  tables/LvConfig.tsv, line 3, column lv: \"\": not a number", true},
        {"publisher 1: tables/LvConfig.tsv was read", false},                          // a key of one digit anywhere
        {"  tables/LvConfig.tsv row 12: x", false},                                    // another row that starts alike
        {"  tables/EquipLvConfig.tsv row 1: x", false},                                // another file that ends alike
        {"  tables/SoundConfig.tsv row 1: x\n  tables/LvConfig.tsv row 2: y", false},  // the two on other lines
        {"  tables/LvConfig.tsv, line 2, column lvl: x", false},
    };
    for (const auto& [output, named] : outputs) EXPECT_EQ(Names(trial, output), named) << output;

    // A key that says what it is may stand alone, as a window's name does; a short number may not.
    const std::vector<Trial> trials = RowTrialsOf(CheckoutContent());
    const auto removal = [&](std::string_view what) {
        const auto found =
            std::ranges::find_if(trials, [&](const Trial& trial) { return trial.what.starts_with(what); });
        // When no trial fits, the empty one has no places, so the EXPECT_TRUE on it fails.
        return found == trials.end() ? Trial{} : *found;
    };
    // The search is by prefix, so the space at the end keeps "row UIHome" from also fitting a row
    // UIHomeShop.
    const Trial window = removal("tables/UIConfig.tsv: row UIHome ");
    EXPECT_TRUE(Names(window, "  tables/UIConfig.tsv: window UIHome (id 3) has no row, so it cannot open"));
    EXPECT_FALSE(Names(window, "  tables/UIConfig.tsv: window UIHomeShop (id 4) has no row, so it cannot open"));
    const Trial shortKey = removal("tables/ParameterDescConfig.tsv: row 1 ");
    EXPECT_TRUE(Names(shortKey, "  tables/ParameterDescConfig.tsv has no row 1, which a window looks up"));
    // Here 1 is a word of its own after "line", but so short a key counts only as "row 1".
    EXPECT_FALSE(Names(shortKey, "  tables/ParameterDescConfig.tsv, line 1, column 1x: no such field"));
}

TEST(SweepTrials, ANumberIsMadeZeroTurnedAThousandfoldAndEmptyOnItsText) {
    using Slips = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(NumberSlips("0.7", ""),
              (Slips{{"0", "0"}, {"-0.7", "its sign turned"}, {"700", "times 1000"}, {"", "empty"}}));
    // The index relies on the order zero, sign, thousandfold, empty, and on no slip of -12 being
    // left out.
    EXPECT_EQ(NumberSlips("-12", "null")[1].first, "12");
    EXPECT_EQ(NumberSlips("-12", "null")[2].first, "-12000");
    EXPECT_EQ(NumberSlips("0.0015", "")[2].first, "1.5");
    EXPECT_EQ(NumberSlips("100000", "")[2].first, "100000000");
    EXPECT_EQ(NumberSlips("0.0", "null"), (Slips{{"null", "empty"}}));  // the other three would leave it as it is
}

TEST(SweepTrials, EachNumberOfTheContentIsTriedInItsOwnFileAndNothingElseChanges) {
    const std::vector<Trial> trials = NumberTrialsOf(CheckoutContent(), 1, 1);
    std::set<std::string> files;
    for (const Trial& trial : trials) {
        files.insert(trial.file.string());
        const std::string shipped = ReadText(CheckoutContent() / trial.file);
        // Must stop the test: equal texts would leave `changed` empty below, which passes.
        ASSERT_NE(trial.text, shipped) << trial.what;
        // What differs lies within one number of the shipped text.
        const size_t start = std::ranges::mismatch(shipped, trial.text).in1 - shipped.begin();
        const size_t end = std::ranges::mismatch(shipped | std::views::reverse, trial.text | std::views::reverse).in1 -
                           shipped.rbegin();
        // The equal start and end can overlap: "100" made "100000" shares 3 characters in front
        // and 2 behind, 5 of 3. Without the min, the unsigned length would wrap and take in the
        // rest of the file.
        const std::string changed = shipped.substr(start, shipped.size() - std::min(shipped.size(), start + end));
        EXPECT_EQ(changed.find_first_of(",;\t\n|_+:"), changed.npos) << trial.what << ": " << changed;
        EXPECT_FALSE(trial.places.empty() || trial.reach.empty()) << trial.what;
    }
    // The loop also passes on no trials at all, so one file of each kind of source must have
    // turned up.
    EXPECT_TRUE(files.contains("text/Barrage.txt"));
    EXPECT_TRUE(files.contains("Resources/MonsterSkill/monsterSkill.json"));
    EXPECT_TRUE(files.contains("tables/HeroSkillConfig.tsv"));
}

}  // namespace
}  // namespace horde
