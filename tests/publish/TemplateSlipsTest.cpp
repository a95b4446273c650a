#include <fmt/ranges.h>

#include "engine/scene/Register.h"
#include "publish/ContentSlips.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"
#include "support/RangeDocs.h"

namespace horde {
namespace {

using TemplateSlips = Publishing;

// Each builds and plays today, wrongly or not at all: a number that the code cannot play, or a key that nothing reads.
TEST_F(TemplateSlips, NumbersOutsideTheirRangeAndKeysThatNothingReadsAreRefused) {
    const ContentSlip slips[] = {
        // The home window fails as it lists the levels.
        {[](const ContentCopy& copy) {
             copy.Edit("templates/windows/UIHome.json", "\"mLayout\": \"Vertical\",",
                       "\"mLayout\": \"Vertical\", \"mColumns\": 0,");
         },
         "/templates/windows/UIHome.json: children.levels.children.scroll.children.content.components.UIInfiniteTable."
         "mColumns: 0 is below 1, the fewest that a list can lay its rows in"},
        // A map of a million tiles, which every battle builds.
        {[](const ContentCopy& copy) {
             copy.Edit("templates/maps/MapBase.json", "\"columns\": 16, \"rows\": 10",
                       "\"columns\": 100000, \"rows\": 10");
         },
         "/templates/maps/Map1.json: children.outside.components.Tiling.columns: 100000 is above 200, the most tiles "
         "along a side that a map is measured for"},
        {[](const ContentCopy& copy) {
             copy.Edit("templates/maps/MapBase.json", "\"columns\": 1, \"rows\": 30", "\"columns\": 1, \"rows\": 3000");
         },
         "/templates/maps/Map1.json: children.leftWall.components.Tiling.rows: 3000 is above 200, "},
        // The hero's sparks, placed one by one in every frame that draws them.
        {[](const ContentCopy& copy) { copy.Edit("templates/hero/Player.json", "\"count\": 6,", "\"count\": 60000,"); },
         "/templates/hero/Player.json: children.markers.children.huixue.components.Particles.count: 60000 is above "
         "10000, the most particles that a frame is measured for"},
        // A typed caption whose characters would wait for ever, past the guard of its setter.
        {[](const ContentCopy& copy) {
             copy.Edit(
                 "templates/ui/Caption.json", "\"Text\": { \"fontSize\": 32, \"bold\": true },",
                 "\"Text\": { \"fontSize\": 32, \"bold\": true }, \"TypeTextComponent\": { \"_speedRatio\": 0 },");
         },
         "/templates/ui/Caption.json: components.TypeTextComponent._speedRatio: 0 is not above 0, a character waits "
         "its "
         "seconds divided by it"},
        // A record within a component took a misspelt member, or a class, without a word.
        {[](const ContentCopy& copy) { copy.Edit("templates/ui/Digits.json", "\"glyphs\"", "\"glyph\""); },
         "/templates/ui/Digits.json: components.ImageText.font.glyph: no such field"},
        {[](const ContentCopy& copy) {
             copy.Edit("templates/ui/Digits.json", "\"pictureSize\"", "\"class\": \"Text\", \"pictureSize\"");
         },
         "/templates/ui/Digits.json: components.ImageText.font.class: no such field"},
        // The scene switch builds only the children of a scene's top.
        {[](const ContentCopy& copy) { copy.Edit("scenes/Game.json", "{", "{ \"position\": [0, 1],"); },
         "/scenes/Game.json: position: a scene's top holds only its children"},
        {[](const ContentCopy& copy) { copy.Edit("scenes/Game.json", "\"children\"", "\"chidlren\""); },
         "/scenes/Game.json: chidlren: a scene's top holds only its children"},
    };
    ExpectEachRefused(slips);
}

/// A record as a component's field list declares it: a count, a speed and a list of sizes, with their ranges.
struct Ranged {
    int count = 1;
    float speed = 1;
    std::vector<float> sizes{1};

    HORDE_FIELDS(count, speed, sizes)
    HORDE_RANGES(HORDE_RANGE(count, Bound{1, "the fewest"}), HORDE_RANGE(speed, Bound{0.5, "the slowest"}, {}),
                 HORDE_RANGE(sizes, Bound{0, "the least"}).Count(Bound{1, "the fewest"}, Bound{2, "the most"}))
};

using TemplateBinding = EngineFixture;

TEST_F(TemplateBinding, OnlyTheBuildRefusesAValueOutsideItsRangeAndNamesIt) {
    Node& node = Node::Create("ranged");
    const auto bind = [&](const char* text) {
        return FailureOf([&] {
            Ranged ranged;
            UnderJsonPlace("ranged", [&] { BindField(node, Json::Parse(text), ranged); });
        });
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count": 0})", "ranged.count: 0 is below 1, the fewest"},
        {R"({"speed": 0.1})", "ranged.speed: 0.1 is below 0.5, the slowest"},
        {R"({"sizes": [1, -0.25]})", "ranged.sizes: -0.25 is below 0, the least"},
        {R"({"sizes": []})", "ranged.sizes: the list holds 0 values, fewer than 1, the fewest"},
        {R"({"sizes": [1, 2, 3]})", "ranged.sizes: the list holds 3 values, more than 2, the most"},
        {R"({"count": 1, "speed": 0.5, "sizes": [0, 2]})", "no failure"},
    };
    {
        const TemplateSlipsRefused refused;
        for (const auto& [text, message] : cases) EXPECT_EQ(bind(text), message) << text;
    }
    for (const auto& [text, message] : cases) EXPECT_EQ(bind(text), "no failure") << text;
}

TEST(TemplateRanges, TheDocsListEachRangeThatAComponentDeclares) {
    std::string expected;
    for (const auto& [name, range] : TemplateRanges()) {
        if (range->Any()) continue;
        expected +=
            fmt::format("| `{}` | `{}` | {} | {} |\n", name, range->field, range->Text(), RangeEndsInDocs(*range));
    }
    ASSERT_FALSE(expected.empty());
    const std::string doc = ReadText(CheckoutContent().parent_path() / "docs/formats.md");
    EXPECT_NE(doc.find("| component | field | range | its ends |\n|---|---|---|---|\n" + expected + "\n"), doc.npos)
        << "docs/formats.md should list:\n"
        << expected;
}

}  // namespace
}  // namespace horde
