// One whole logic frame of a battle: a crowd that cannot die chases a hero who runs in circles and shoots.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "data/HeroSkill.h"
#include "engine/Clock.h"
#include "engine/core/Random.h"
#include "support/HeadlessBattle.h"

namespace horde {
namespace {

constexpr int chaser = 1001;
constexpr int endlessLife = 1'000'000'000;
constexpr int warmUpFrames = 600;
constexpr float degreesPerSecond = 60;

/// Monsters do no harm, and the hero is kept alive.
struct HarmlessBattle : HeadlessBattle {
    HarmlessBattle() { SetRow("MonsterConfig", {{"monsterID", std::to_string(chaser)}, {"monsterDmg", "0"}}); }

    void RunFrame() {
        Steer(Rotated(Vector2(1, 0), Clock::Time() * degreesPerSecond));
        Hero().HpTest(true);
        Step();
    }
};

void BattleFrame(benchmark::State& state) {
    static HarmlessBattle battle;  // a process boots the game once
    battle.EnterArena();
    battle.GiveWeapon(HeroSkill::Pistol, 5);
    RandomSource places;
    for (int64_t i = 0; i < state.range(0); ++i) {
        battle.SpawnMonster(chaser, {places.Range(-6.5f, 6.5f), places.Range(-10.0f, 10.0f)}, endlessLife);
    }
    for (int i = 0; i < warmUpFrames; ++i) battle.RunFrame();

    const size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto frame : state) battle.RunFrame();
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);

    for (const std::string& problem : battle.TakeProblems()) state.SkipWithError(problem.c_str());
    if (GameContext::IsPaused()) state.SkipWithError("the battle stood still");
}

BENCHMARK(BattleFrame)->Arg(0)->Arg(300)->Arg(1000)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace horde
