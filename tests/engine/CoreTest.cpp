/*
 * Checks the engine's basic tools at their edges: number conversion and parsing, random ranges,
 * direction vectors, signals and JSON records. The tests call these directly, without an engine or
 * a scene. Random draws are made predictable by a seed or by scripted shares from 0 to 1, and the
 * JSON tests compare whole texts, so the order of members and the form of numbers count too.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/io/Json.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

TEST(Numbers, ConversionsAreDefinedForEveryFloat) {
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(ToInt(-1.9f), -1);
    // A plain cast of these values to int is undefined in C++. 2147483648 is the first float past
    // the largest int.
    for (const float value : {NAN, infinity, 2147483648.0f, -3e9f}) EXPECT_EQ(ToInt(value), lowest);
    EXPECT_EQ(Saturate<int>(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Saturate<int>(NAN), 0);
    // Ties go to the even neighbour, so 2.5 goes down and 3.5 up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Numbers, ATextMustBeANumberAsAWhole) {
    EXPECT_EQ(ParseInt(" +5 "), 5);
    // The last is one more than an int holds; it is refused, not clamped.
    for (const char* text : {"", "5x", "1.5", "+-5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Random, RangesReachTheirEndsAndMayBeReversedOrEmpty) {
    RandomSource random;
    // One share for each call below. `Range(7, 7)` uses one as well, otherwise the last call would
    // get a 1 and return -1.
    random.Script({0, 1, 1, 1, 1, 0});
    EXPECT_EQ(random.Range(2, 5), 2);
    // Whole numbers exclude the second bound, even at a share of 1. Reversed, 5 to 2 gives 5, 4 or
    // 3. Fractions do reach it.
    EXPECT_EQ(random.Range(2, 5), 4);
    EXPECT_EQ(random.Range(5, 2), 3);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(1.0f, -1.0f), -1);
    EXPECT_EQ(random.Range(1.0f, -1.0f), 1);
}

TEST(Random, DrawsKeepToTheirRangesAndRepeatForTheSameSeed) {
    RandomSource first(7), twin(7), other(8);
    std::set<int> seen;
    bool othersDiffer = false;
    for (int i = 0; i < 1000; ++i) {
        const int drawn = first.Range(0, 3);
        // `twin` must make the same draws in the same order as `first`, or the two fall out of
        // step.
        EXPECT_EQ(twin.Range(0, 3), drawn);
        othersDiffer |= other.Range(0, 3) != drawn;
        seen.insert(drawn);
        const float share = first.Range(0.25f, -0.5f);
        EXPECT_EQ(twin.Range(0.25f, -0.5f), share);
        EXPECT_TRUE(share >= -0.5f && share <= 0.25f) << share;
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2}));
    EXPECT_TRUE(othersDiffer);

    // -0.3 + (1.1 - -0.3) rounds to just past 1.1.
    first.Script({1, 1, 0});
    // The result is held to the bound, so a share of 1 gives exactly 1.1 and, reversed, exactly
    // -0.3.
    EXPECT_EQ(first.Range(-0.3f, 1.1f), 1.1f);
    EXPECT_EQ(first.Range(1.1f, -0.3f), -0.3f);
    EXPECT_EQ(first.Range(1.1f, -0.3f), 1.1f);
}

TEST(Numbers, AVectorTooShortForADirectionNormalisesToZero) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 1e-5f, 0}, {0, 0, 0}},
        {{0, 0, 1.1e-5f}, {0, 0, 1}},
        {{3, 0, -4}, {0.6f, 0, -0.8f}},
    };
    for (const auto& [vector, expected] : cases) EXPECT_EQ(Normalized(vector), expected) << vector.z;
    EXPECT_EQ(Normalized(Vector2(1e-6f, 0)), Vector2(0));
}

TEST(Signal, ListenersMayChangeTheListWhileItIsRaised) {
    Signal<int> signal;
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // raised, after it has been set.
    ListenerId second = 0;
    signal.Add([&](int depth) {
        calls += 'a';
        if (depth > 0) return;
        // `b` is removed before its turn, so neither the nested raise nor the rest of the outer
        // one calls it.
        signal.Remove(second);
        signal.Raise(1);
        // Added during the raise, so it is first called by the next one. The first raise gives
        // "aa", the second "ac".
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
    // The test's 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through one
    // would change it.
    int64_t big = 0;
    float share = 2;
    std::optional<std::string> name;
    // The default entry shows whether a given map replaces the old one: after the round trip,
    // Apple must be gone.
    OrderedMap<Fruit, std::vector<int>> fruit = {{Fruit::Apple, {9}}};
    DateTime picked;
    HORDE_FIELDS(big, share, name, fruit, picked)
};

TEST(Json, ARecordSurvivesTheRoundTripInItsOwnOrder) {
    // "7" names no fruit; such a value is read and written as its number.
    const std::string text = R"({"big":9007199254740993,"share":0.7,"name":"梨\"","fruit":{"Pear":[],"7":[1]},)"
                             R"("picked":"2024-02-29T13:05:09.250"})";
    EXPECT_EQ(ToJson(FromJson<Basket>(text)), text);
    // The unknown member is skipped and the others keep their defaults. A whole float is written
    // as 2.0, an absent name as null.
    EXPECT_EQ(ToJson(FromJson<Basket>(R"({"unknown":1})")),
              R"({"big":0,"share":2.0,"name":null,"fruit":{"Apple":[9]},"picked":"0001-01-01T00:00:00"})");
}

struct Shelf {
    std::vector<int> sizes = {1, 2};
    Basket basket;
    int64_t count = -1;
    HORDE_FIELDS(sizes, basket, count)
};

TEST(Json, MissingMembersKeepTheirDefaultsAndAGivenListReplacesItsWhole) {
    // A byte order mark in front is skipped, and the members need not come in the order of the
    // fields.
    const Shelf read = FromJson<Shelf>(std::string(byteOrderMark) +
                                       R"({"basket":{"share":0.5},"sizes":[5],"count":-9007199254740993})");
    EXPECT_EQ(read.sizes, std::vector{5});
    EXPECT_EQ(read.count, -9007199254740993);
    EXPECT_EQ(ToJson(read.basket),
              R"({"big":0,"share":0.5,"name":null,"fruit":{"Apple":[9]},"picked":"0001-01-01T00:00:00"})");
    // null empties a list, while a missing member leaves the default.
    EXPECT_EQ(FromJson<Shelf>(R"({"sizes":null})").sizes, std::vector<int>());
    EXPECT_EQ(FromJson<Shelf>("{}").sizes, (std::vector{1, 2}));
}

TEST(Json, FaultyTextIsAnError) {
    const std::string texts[] = {"",
                                 "{",
                                 R"({"big":1.5})",
                                 R"({"share":null})",
                                 R"({"picked":"2023-02-29T00:00:00"})",
                                 R"({"fruit":{"Plum":[]}})",
                                 std::string(100'000, '[')};
    // Among these are a fraction for a whole number, null for a plain float, 29 February in a
    // common year and an unknown enum name. The 100,000 open brackets must end in an error, not in
    // a stack overflow.
    for (const std::string& text : texts) EXPECT_THROW(FromJson<Basket>(text), JsonError) << text.substr(0, 40);
}

// The game reads on; the build refuses, with the way to the key.
TEST(Json, AKeyGivenTwiceIsRefusedOnlyWhereRepeatedKeysAreRefused) {
    const std::string text = R"({"sizes":[1],"basket":{"share":0.5,"name":"a","share":0.7}})";
    // The last value given wins.
    EXPECT_EQ(FromJson<Shelf>(text).basket.share, 0.7f);
    {
        // In force until the end of this block; the same text parses again after it.
        const RepeatedKeysRefused refused;
        EXPECT_EQ(FailureOf([&] { Json::Parse(text); }), "basket.share: the key is given twice");
        // The path counts list elements from 0, so this is the second object.
        EXPECT_EQ(FailureOf([&] { Json::Parse(R"([{"a":1},{"b":1,"a":2,"c":3,"a":4}])"); }),
                  "1.a: the key is given twice");
        EXPECT_EQ(FailureOf([&] { Json::Parse(R"({"a":1,"a":2})"); }), "a: the key is given twice");
        // A key may recur at another depth or in a neighbouring object, since only keys of the
        // same object clash.
        EXPECT_NO_THROW(Json::Parse(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})"));
    }
    EXPECT_NO_THROW(Json::Parse(text));
}

}  // namespace
}  // namespace horde
