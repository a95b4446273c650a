// The splash as the desktop lays it out and draws it.
#include "desktop/Screenshot.h"
#include "desktop/render/GlyphCache.h"
#include "desktop/render/TextLayout.h"
#include "engine/core/Strings.h"
#include "framework/app/GameApp.h"
#include "framework/app/UISplash.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

/// Points the folder for temporary files at a folder of its own, so that the data folder which the fixture makes next
/// has a path of that many characters, as a player's may. It is set back when the test ends.
class LongTemporaryFolder {
protected:
    explicit LongTemporaryFolder(size_t dataFolderLength) {
        constexpr size_t dataFolderName = std::string_view("/horde-XXXXXX").size();
        constexpr std::string_view names[] = {"players-saved-games", "horde", "desktop-data", "a-rather-long-name"};
        std::string path = root.path;
        for (size_t i = 0; path.size() + dataFolderName < dataFolderLength; ++i) {
            const size_t room = dataFolderLength - dataFolderName - path.size();
            path += room == 1 ? "-" : "/" + std::string(names[i % std::size(names)].substr(0, room - 1));
        }
        std::filesystem::create_directories(path);
        if (const char* old = std::getenv("TMPDIR")) oldTemporary = old;
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~LongTemporaryFolder() {
        if (oldTemporary) {
            setenv("TMPDIR", oldTemporary->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    TemporaryFolder root;
    std::optional<std::string> oldTemporary;
};

class LongDataFolderTest : LongTemporaryFolder, public GameFixture, public testing::WithParamInterface<size_t> {
protected:
    LongDataFolderTest() : LongTemporaryFolder(GetParam()) {}
};

TEST_P(LongDataFolderTest, TheStoppedLineBreaksTheLogsPathAtItsSlashesAndStaysAboveTheBar) {
    ASSERT_EQ(dataFolder.path.string().size(), GetParam());
    tables.erase("SoundConfig");  // the tables' facade cannot start without it
    Launch();
    ASSERT_TRUE(RunUntil([] { return GameApp::Instance().stopped; }));
    Step();
    EXPECT_EQ(TakeProblems().size(), 1u);
    UISplash& splash = *GameApp::Instance().splash;
    const Text& line = splash.loadingTextText();
    ASSERT_TRUE(line.text.ends_with((dataFolder.path / "log.txt").string()));

    // Its rows, and the lowest that its letters with their rim reach, in the line's own space.
    OffScreenRenderer();  // the glyphs' atlas needs its graphics context
    Atlas atlas;
    GlyphCache glyphs(atlas);
    TextLayout layout(glyphs);
    const RectTransform& area = splash.loadingTextRectTransform();
    const int rim = CeilToInt(line.GetNode().GetComponent<Outline>().width);
    std::vector<std::u32string> rows;
    float rowPen = infinity;
    float lowest = infinity;
    for (const Letter& letter : layout.Arrange(line, area.LocalRect())) {
        if (std::exchange(rowPen, letter.pen.y) != letter.pen.y) rows.emplace_back();
        rows.back() += letter.character;
        if (letter.character <= U' ') continue;
        const Glyph& glyph = glyphs.Get({letter.character, RoundToInt(letter.size), letter.bold, letter.italic, rim});
        lowest = std::min(lowest, letter.pen.y + glyph.area.min.y);
    }

    EXPECT_GE(rows.size(), 2u);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const char32_t last = rows[i].back();
        EXPECT_TRUE(last == U'/' || last == U' ') << ToUtf8(rows[i]) << " | " << ToUtf8(rows[i + 1]);
    }
    const Rect bar = splash.GetNode().Get("Image (4)").GetComponent<RectTransform>().WorldRect();
    EXPECT_GT(lowest, area.ScreenToLocal(bar.max).y);
}

INSTANTIATE_TEST_SUITE_P(Splash, LongDataFolderTest, testing::Values(70u, 150u, 400u),
                         [](const auto& info) { return fmt::format("Of{}Characters", info.param); });

}  // namespace
}  // namespace horde
