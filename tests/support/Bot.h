/// A seeded player of a headless battle: it steers, picks from the real weapon offers and answers the other windows.
/// It draws from a random source of its own, so the same seeds give the same battle.
///
///     EnterLevel(201001);
///     Bot bot(*this, 7);
///     EXPECT_EQ(bot.PlayToResult(), LevelResult::Win);
///
/// Revives are answered with the battle's `acceptRevives`.
#pragma once

#include "support/HeadlessBattle.h"
#include "support/Pilot.h"

namespace horde {

struct WeaponOffer;

class Bot {
public:
    explicit Bot(HeadlessBattle& battle, uint64_t seed = 1);

    /// Answers the windows and sets the stick for the next frame, without stepping it.
    void Act();
    void PlayFor(float seconds);
    /// Answers whether `done` came to hold in time.
    bool PlayUntil(const std::function<bool()>& done, float seconds);
    /// Stops at the result, while the battle's record still stands if it is a win. None when the time runs out.
    LevelResult PlayToResult(float seconds = 1200);

    // Its decisions, for a caller that carries them out in another way.

    Vector2 Stick() { return standsStill ? Vector2() : pilot.Stick(); }
    /// The index of its pick: a super before all, and else mostly what adds the most fire.
    size_t Choose(const std::vector<WeaponOffer>& offers);

    bool standsStill = false;
    Pilot pilot;

private:
    void PickWeapon(bool fromChest);

    HeadlessBattle& battle;
    RandomSource random;
};

}  // namespace horde
