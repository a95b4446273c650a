#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/io/Json.h"

namespace horde {
namespace {

TEST(Numbers, ConversionsAreDefinedForEveryFloat) {
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(ToInt(-1.9f), -1);
    for (const float value : {NAN, infinity, 2147483648.0f, -3e9f}) EXPECT_EQ(ToInt(value), lowest);
    EXPECT_EQ(Saturate<int>(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Numbers, ATextMustBeANumberAsAWhole) {
    EXPECT_EQ(ParseInt(" +5 "), 5);
    for (const char* text : {"", "5x", "1.5", "+-5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Random, RangesReachTheirEndsAndMayBeReversedOrEmpty) {
    RandomSource random;
    random.Script({0, 1, 1, 1, 1, 0});
    EXPECT_EQ(random.Range(2, 5), 2);
    EXPECT_EQ(random.Range(2, 5), 4);
    EXPECT_EQ(random.Range(5, 2), 3);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(1.0f, -1.0f), -1);
    EXPECT_EQ(random.Range(1.0f, -1.0f), 1);
}

TEST(Signal, ListenersMayChangeTheListWhileItIsRaised) {
    Signal<int> signal;
    std::string calls;
    ListenerId second = 0;
    signal.Add([&](int depth) {
        calls += 'a';
        if (depth > 0) return;
        signal.Remove(second);
        signal.Raise(1);
        signal.Add([&](int) { calls += 'c'; });
    });
    second = signal.Add([&](int) { calls += 'b'; });
    signal.Raise(0);
    signal.Raise(1);
    EXPECT_EQ(calls, "aaac");
}

enum class Fruit { Apple = 3, Pear };
HORDE_ENUM_NAMES(Fruit, Apple, Pear)

struct Basket {
    int64_t big = 0;
    float share = 2;
    std::optional<std::string> name;
    OrderedMap<Fruit, std::vector<int>> fruit = {{Fruit::Apple, {9}}};
    DateTime picked;
    HORDE_FIELDS(big, share, name, fruit, picked)
};

TEST(Json, ARecordSurvivesTheRoundTripInItsOwnOrder) {
    const std::string text = R"({"big":9007199254740993,"share":0.7,"name":"梨\"","fruit":{"Pear":[],"7":[1]},)"
                             R"("picked":"2024-02-29T13:05:09.250"})";
    EXPECT_EQ(ToJson(FromJson<Basket>(text)), text);
    EXPECT_EQ(ToJson(FromJson<Basket>(R"({"unknown":1})")),
              R"({"big":0,"share":2.0,"name":null,"fruit":{"Apple":[9]},"picked":"0001-01-01T00:00:00"})");
}

TEST(Json, FaultyTextIsAnError) {
    const std::string texts[] = {"",
                                 "{",
                                 R"({"big":1.5})",
                                 R"({"share":null})",
                                 R"({"picked":"2023-02-29T00:00:00"})",
                                 R"({"fruit":{"Plum":[]}})",
                                 std::string(100'000, '[')};
    for (const std::string& text : texts) EXPECT_THROW(FromJson<Basket>(text), JsonError) << text.substr(0, 40);
}

}  // namespace
}  // namespace horde
