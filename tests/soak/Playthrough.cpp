#include "soak/Playthrough.h"

#include "battle/hero/Player.h"
#include "data/Reached.h"
#include "framework/GameConfig.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/UIManager.h"

namespace horde {
namespace {

constexpr float stallSeconds = 120;
constexpr float longestBattle = 3600;
constexpr float longestPause = 4;
constexpr float inspectionInterval = 0.5f;
constexpr float heroLeeway = 0.5f;  // beyond the walls
constexpr size_t mostErrors = 20;

// Uneven frames last from half the planned length to twice that, with a long hitch now and then.
constexpr float hitchesPerFrame = 0.002f;
constexpr float longestHitch = 2;

/// Of the frames that such a moment lasts, so that it is not always the first.
constexpr float leavingChance = 0.1f;

bool HasCome(Plan::Moment moment) {
    switch (moment) {
        case Plan::Moment::Any: return true;
        case Plan::Moment::Paused: return GameContext::IsPaused();
        case Plan::Moment::HeroDown: return HeadlessBattle::Hero().Destroyed();
        case Plan::Moment::BossEntering: return HeadlessBattle::Entities().bossEnterEffect;
        case Plan::Moment::Won: return HeadlessBattle::Level().result == LevelResult::Win;
    }
    return false;
}

}  // namespace

Playthrough::Playthrough(HeadlessBattle& battle, const Plan& battlePlan, uint64_t seed, StateHash& hash)
    : battle(battle), plan(battlePlan), hash(hash), random(seed), bot(battle, seed + 1) {
    Random::Shared().Seed(seed + 2);
    battle.realWindows = plan.input != Plan::Input::Direct;
    battle.frameSeconds = plan.frameSeconds;
    controls = (battle.realWindows ? MakeWindowControls : MakeDirectControls)(battle, bot, plan);
}

Outcome Playthrough::Play() {
    try {
        battle.GoHome();
        battle.ForgetWindows();
        controls->Start();
        if (plan.weapon) battle.Hero().AddSkill(*plan.weapon, Property::None, Property::None);
        outcome.end = PlayToEnd();
    } catch (const std::exception& error) {
        outcome.errors.insert(error.what());
    }
    GatherErrors();
    return outcome;
}

Outcome::End Playthrough::PlayToEnd() {
    while (battle.TimesOpened(UIConfig::UIResult) == 0) {
        Observe();
        if (HasStalled()) return Outcome::End::Stalled;
        if (outcome.seconds >= longestBattle) return Outcome::End::Outlasted;
        if (outcome.errors.size() > mostErrors) return Outcome::End::Broken;
        if (LeaveIfDue()) return Outcome::End::Left;
        PlayFrame();
    }
    const bool won = battle.Level().result == LevelResult::Win;
    controls->CloseResult();
    return won ? Outcome::End::Won : Outcome::End::Lost;
}

bool Playthrough::Happens(float chance) {
    return random.Range(0.0f, 1.0f) < chance;
}

void Playthrough::PlayFrame() {
    if (plan.unevenFrames) battle.frameSeconds = plan.frameSeconds * random.Range(0.5f, 2.0f);
    if (plan.unevenFrames && Happens(hitchesPerFrame)) battle.ports.clock.now += random.Range(0.0f, longestHitch);
    bot.standsStill = outcome.seconds < plan.idleSeconds;
    battle.acceptRevives = outcome.revives < plan.revives;

    controls->Act();
    if (Happens(plan.pausesPerSecond * battle.frameSeconds)) controls->PauseFor(random.Range(0.0f, longestPause));
    battle.Step();
    if (!GameContext::IsPaused()) outcome.seconds += Clock::DeltaTime();
    GatherErrors();
}

/// A battle is left to be resumed at any moment at all, as when the game is closed.
bool Playthrough::LeaveIfDue() {
    if (plan.leaving == Plan::Leaving::Never || outcome.seconds < plan.leavingTime) return false;
    if (!HasCome(plan.leavingMoment) || !Happens(leavingChance)) return false;
    if (plan.leaving == Plan::Leaving::ForGood) return controls->GiveUp();

    plan.leaving = Plan::Leaving::Never;
    battle.GoHome();
    battle.ForgetWindows();
    if (!Module::Chapter().HasSavedBattle()) return true;  // its result came in that very frame
    controls->Resume();
    return false;
}

void Playthrough::Observe() {
    const LevelManager& level = battle.Level();
    const Player& hero = battle.Hero();
    // A wave that the game shows has come, and so have those before it.
    for (; wavesCome < level.ShowWave(); ++wavesCome) {
        reached::Tell("wave", fmt::format("{}/{}", plan.level->id, wavesCome + 1));
    }
    outcome.wave = level.ShowWave();
    outcome.heroLevel = level.ExpLevel();
    // A battle that could not start has a hero of no life at all.
    outcome.lifePercent = hero.maxHP > 0 ? static_cast<int>(100 * std::max<int64_t>(hero.Life(), 0) / hero.maxHP) : 0;
    outcome.kills = level.KillCount();
    outcome.revives = level.ReviveCount();
    if (outcome.seconds < nextInspection) return;
    nextInspection += inspectionInterval;
    InspectField();
}

void Playthrough::InspectField() {
    for (const auto* list : {&battle.Entities().AllMove(), &battle.Entities().AllStatic()}) {
        for (const Entity* entity : *list) {
            const Vector3 place = entity->Position();
            hash.Add(entity->EntityId, place.x, place.y, entity->Life());
            if (!std::isfinite(SqrLength(place))) outcome.errors.insert(entity->Describe() + " has no finite position");
        }
    }
    const Vector3 hero = battle.Hero().Position();
    if (std::abs(hero.x) > heroLeeway - GameConfig::MinX || std::abs(hero.y) > heroLeeway - GameConfig::MinY) {
        outcome.errors.insert("the hero is outside the arena");
    }
}

/// The battle clock runs on when the waves are over, so it is no sign of progress then. A wave that waits for its
/// monsters to die goes on while they lose life: a monster that takes long to kill is the designer's choice.
bool Playthrough::HasStalled() {
    const LevelManager& level = battle.Level();
    const Enemy* boss = battle.Entities().nowBoss.Get();
    int64_t lifeLeft = 0;
    for (const Enemy* monster : battle.Living<Enemy>()) lifeLeft += monster->Life();
    StateHash state;
    state.Add(std::min(level.Time(), level.MaxTime), outcome.kills, outcome.revives, boss ? boss->Life() : 0, lifeLeft);
    const double now = battle.ports.clock.now;
    if (std::exchange(progress, state.Value()) != state.Value() || bot.standsStill) progressTime = now;
    if (now - progressTime < stallSeconds) return false;

    const std::vector<Enemy*> monsters = battle.Living<Enemy>();
    outcome.stall =
        fmt::format("no progress at clock {:.1f}; paused {}, input locked {}, popup {}, {} monsters", level.Time(),
                    GameContext::IsPaused(), Module::UI().IsLocked(), Module::UI().HasPopup(), monsters.size());
    if (const Enemy* first = boss || monsters.empty() ? boss : monsters.front()) {
        outcome.stall += fmt::format(", such as {} at ({:.1f}, {:.1f}) with life {}", first->Describe(),
                                     first->Position().x, first->Position().y, first->Life());
    }
    return true;
}

void Playthrough::GatherErrors() {
    for (std::string& problem : battle.TakeProblems()) outcome.errors.insert(std::move(problem));
}

}  // namespace horde
