// One whole logic frame of a battle, its window included: a crowd that cannot die chases a hero who runs in circles and
// fires five weapons.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "data/HeroSkill.h"
#include "data/Playable.h"
#include "engine/core/Random.h"
#include "framework/GameConfig.h"
#include "support/HeadlessBattle.h"

namespace horde {
namespace {

constexpr int chaser = 1001;
constexpr float chaserRadius = 0.2f;
constexpr float chaserSpeed = 1.5f;
constexpr int endlessLife = 1'000'000'000;
constexpr float trackRadius = 4;
constexpr std::array weapons{HeroSkill::Pistol, HeroSkill::Firework, HeroSkill::Bumerang, HeroSkill::ThunderCode,
                             HeroSkill::Laser};
constexpr int rehearsalExtras = 500;
constexpr int rehearsalFrames = 3000;
constexpr int warmUpFrames = 300;
constexpr int timedFrames = 1200;

class Chase : public HeadlessBattle {
public:
    Chase() {
        realWindows = true;
        ports.sound.recording = false;
        SetRow("MonsterConfig", {{"monsterID", std::to_string(chaser)}, {"monsterSpeed", std::to_string(chaserSpeed)}});
    }

    /// Pools grow to the most that was ever in use, which the warm-up alone may not reach. So two longer chases come
    /// first: a denser one, in which more is hit at once, and one in which the shots fly as far as they will later.
    void Prepare(int64_t monsters) {
        EnterArena();
        Random::Shared().Seed(1);
        for (const int weapon : weapons) GiveWeapon(weapon, GameConfig::MaxSkillLv);
        Rehearse(monsters + rehearsalExtras);
        Rehearse(monsters);
        Begin(monsters, warmUpFrames);
    }

    /// The hero is put on his track and healed, or the crowd would hold him up and then kill him.
    void RunFrame() {
        angle += Hero().Speed() / trackRadius * frameSeconds * radiansToDegrees;
        const Vector2 outward = Rotated(Vector2(1, 0), angle);
        PlaceHero(outward * trackRadius);
        Hero().HpTest(false);

        Input& input = engine.GetInput();
        input.SetKey(Key::A, outward.y > 0);
        input.SetKey(Key::D, outward.y <= 0);
        input.SetKey(Key::W, outward.x > 0);
        input.SetKey(Key::S, outward.x <= 0);
        Step();
    }

private:
    void Rehearse(int64_t monsters) {
        Begin(monsters, rehearsalFrames);
        // A monster keeps the object of each debuff that it has had, and lightning stuns only a few a minute.
        for (Enemy* monster : Living<Enemy>()) monster->AddDeBuff(EDeBuffType::Vertigo, {.duration = 1});
        Entities().ClearAll(true, false);
    }

    void Begin(int64_t monsters, int frames) {
        for (int64_t i = 0; i < monsters; ++i) {
            const Vector2 place{Random::Range(-6.5f, 6.5f), Random::Range(-10.0f, 10.0f)};
            Enemy& monster = SpawnMonster(chaser, place, endlessLife);
            monster.ChangeEnemySize(chaserRadius / monster.Size(), false);
        }
        for (int i = 0; i < frames; ++i) RunFrame();
    }

    float angle = 0;
};

void BattleFrame(benchmark::State& state, Chase& chase) {
    chase.Prepare(state.range(0));

    const size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto frame : state) chase.RunFrame();
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocs"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);

    for (const std::string& problem : chase.TakeProblems()) state.SkipWithError(problem.c_str());
    if (GameContext::IsPaused()) state.SkipWithError("the battle stood still");
}

}  // namespace
}  // namespace horde

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    horde::Chase chase;  // a process boots the game once
    benchmark::RegisterBenchmark("BattleFrame", [&chase](benchmark::State& state) { BattleFrame(state, chase); })
        ->Arg(100)
        ->Arg(300)
        ->Arg(horde::mostMonstersMeasured)  // the tables cap a group at this many
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(horde::timedFrames);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
