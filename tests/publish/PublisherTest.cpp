#include <set>

#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "framework/PackUtil.h"
#include "publish/Pack.h"
#include "publish/Synth.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

using Publisher = EngineFixture;

std::vector<float> SamplesOf(std::string_view recipe) {
    return Synthesise(FromJson<SoundRecipe>(recipe));
}

int RisesThroughZero(std::span<const float> samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises;
}

TEST_F(Publisher, ThePackHoldsTheTablesInTheGamesFormatAndASignedModule) {
    const Ed25519::KeyPair keys = Ed25519::MakeKeyPair();
    const TableSources tables = {{"Things", "Id/id\tName/name\n1\t\r\n\n2\tb\n"}};
    ReplaceFile(PackUtil::StoredPack(), MakePack(tables, "code", keys.privateKey));
    PackUtil::prepare(PackUtil::StoredPack());

    EXPECT_EQ(PackUtil::Get("Things.txt"), "Id/id|*|Name/name\r\n1|*|\r\n2|*|b");
    EXPECT_EQ(PackUtil::Get("HotUpdate.dll.bytes"), "code");
    EXPECT_TRUE(Ed25519::Verify(keys.publicKey, "code", PackUtil::Get("HotUpdate.dll.sig")));
}

TEST_F(Publisher, ATableThatWouldNotLoadAsWrittenIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> faults[] = {
        {"\n", "Things has no head"},          {"A/a\n\n1\t2", "Things, line 3"},
        {"A/a\tB/b\n1|*|2", "Things, line 2"}, {"A/a\tB/b\n1|*\t2", "Things, line 2"},
        {"A/a\n1\r2", "Things, line 2"},       {"A/a\tb\n1\t2", "Things, line 1"},
        {"A/a\t\n1", "Things, line 1"},
    };
    for (const auto& [source, message] : faults) {
        const std::string failure = FailureOf([&] { TableText("Things", source); });
        EXPECT_TRUE(failure.starts_with(message)) << source << ": " << failure;
    }
}

TEST_F(Publisher, NotesSoundAtTheirPitchAndInTheirSteps) {
    const std::vector<float> samples =
        SamplesOf(R"({"length": 5, "layers": [{"notes": "A4 - | . Bb3", "step": 1, "repeat": true}]})");
    const int hertz[] = {440, 440, 0, 233, 440};
    ASSERT_EQ(samples.size(), 5u * sampleRate);
    for (int second = 0; second < 5; ++second) {
        EXPECT_NEAR(RisesThroughZero(std::span(samples).subspan(second * sampleRate, sampleRate)), hertz[second], 1);
    }
    for (const char* bad : {R"({"length": 0})", R"({"length": 1, "layers": [{"notes": "H4"}]})",
                            R"({"length": 1, "layers": [{"notes": "C4", "step": 0, "repeat": true}]})"}) {
        EXPECT_THROW(SamplesOf(bad), Error) << bad;
    }
}

TEST_F(Publisher, AWavFileHasItsSizesAndClipsItsSamples) {
    EXPECT_EQ(ToHex(WavFile(std::vector<float>{2, -1})), ToHex("RIFF") + "28000000" + ToHex("WAVEfmt ") +
                                                             "100000000100010044ac00008858010002001000" +
                                                             ToHex("data") + "04000000ff7f0180");
}

TEST_F(Publisher, EverySoundRowNamesARecipeThatIsAudibleAndDoesNotClip) {
    const Path content = engine.folders.content;
    const std::string table = ReadText(content / "tables/SoundConfig.tsv");
    std::set<std::string> recipes;
    for (const std::string_view line : Split(Trim(table), "\n")) {
        const std::vector<std::string_view> cells = Split(line, "\t");
        if (ParseInt(cells.at(0)) && !cells.at(1).empty()) recipes.emplace(cells[1]);
    }
    ASSERT_FALSE(recipes.empty());
    for (const std::string& name : recipes) {
        const float peak = std::ranges::max(SamplesOf(ReadText(content / "sounds" / (name + ".json"))));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LT(peak, 1) << name;
    }
}

}  // namespace
}  // namespace horde
