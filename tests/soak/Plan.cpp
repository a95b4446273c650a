/*
 * Draws how one battle of the soak is played: equipment, input, frame rate, pauses, revives, and
 * when and how it is left. Draw starts from the level and the options, lets Vary fill in the rest
 * at random unless a plain run is asked for, and then puts the requested equipment over whatever
 * was drawn.
 */
#include "soak/Plan.h"

#include <array>

#include "data/AutoGenerate/EconomyRows.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "framework/GameConfig.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/EquipManager.h"

namespace horde {
namespace {

// An entry that is listed twice is drawn twice as often.
constexpr std::array frameRates{120.0f, 60.0f, 60.0f, 45.0f, 30.0f, 30.0f, 20.0f, 20.0f, 12.0f};
constexpr std::array inputs{Plan::Input::Direct, Plan::Input::Direct, Plan::Input::Keys, Plan::Input::Pointer};
constexpr std::array moments{Plan::Moment::Any,      Plan::Moment::Any,          Plan::Moment::Paused,
                             Plan::Moment::HeroDown, Plan::Moment::BossEntering, Plan::Moment::Won};
constexpr std::array pauseRates{0.0f, 0.02f, 0.2f};

// Shares of the battles.
constexpr float withSkillPiece = 0.8f;
constexpr float withUnevenFrames = 0.3f;
constexpr float withIdleStart = 0.15f;
constexpr float withEveryRevive = 0.6f;
constexpr float leftToResume = 0.4f;
constexpr float leftForGood = 0.1f;

constexpr float longestIdle = 90;
constexpr float latestLeaving = 300;

template <class List>
auto OneOf(const List& list, RandomSource& random) {
    // Relies on the whole-number Range leaving out its upper end: at() throws for an index equal
    // to the size, and for an empty list.
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

// The draws share one random source, so adding, dropping or moving one changes the later values,
// and the later plans, that the same seed gives.
void Vary(Plan& plan, RandomSource& random) {
    const auto happens = [&random](float share) { return random.Range(0.0f, 1.0f) < share; };
    const auto pieceFor = [&random](int slot) { return OneOf(Module::Equip().Choices(slot), random)->iD; };

    plan.weaponPiece = pieceFor(EquipManager::weaponSlot);
    if (happens(withSkillPiece)) plan.skillPiece = pieceFor(EquipManager::skillSlot);
    plan.input = OneOf(inputs, random);
    plan.frameSeconds = 1 / OneOf(frameRates, random);
    plan.unevenFrames = happens(withUnevenFrames);
    plan.pausesPerSecond = OneOf(pauseRates, random);
    if (happens(withIdleStart)) plan.idleSeconds = random.Range(0.0f, longestIdle);
    plan.revives = happens(withEveryRevive) ? GameConfig::ReviveLimit : random.Range(0, GameConfig::ReviveLimit);
    if (happens(leftToResume)) plan.leaving = Plan::Leaving::ToResume;
    // Drawn after ToResume and written over it, so the shares are not those of the constants
    // alone: 0.1 leave for good, 0.4 × 0.9 = 0.36 leave to resume, and 0.54 stay.
    if (happens(leftForGood)) plan.leaving = Plan::Leaving::ForGood;
    plan.leavingMoment = OneOf(moments, random);
    // Compares by the order in which Moment declares its values: those up to Paused get a time,
    // the later ones wait for an event.
    if (plan.leavingMoment <= Plan::Moment::Paused) plan.leavingTime = random.Range(0.0f, latestLeaving);
}

}  // namespace

// The plan keeps a pointer to the level, so the row must outlive it.
Plan Plan::Draw(const LevelConfigData& level, const SoakOptions& options, RandomSource& random) {
    Plan plan{.level = &level, .weapon = options.weapon};
    if (!options.plain) Vary(plan, random);
    // Comes after Vary so that the requested pieces win over the drawn ones; of two for the same
    // slot, the last one listed stays.
    for (const int piece : options.wear) {
        const EquipConfigData* row = Module::Equip().GetEquipCfg(piece);
        if (!row) Fail("no piece of equipment {}", piece);
        // A row may say a slot that there is not, as a slip in its type: no hand can wear it, so the bot does not.
        if (row->type == EquipManager::weaponSlot) plan.weaponPiece = piece;
        if (row->type == EquipManager::skillSlot) plan.skillPiece = piece;
    }
    return plan;
}

}  // namespace horde
