/*
 * Chooses and times the clips of the hero's upper body and legs and takes his footsteps. Play
 * leads to one of three paths: BeginDeath, Begin for a fresh clip, or ReposeShot while a shot
 * runs. A shot remembers in nextBehaviorType and nextAnimation what to resume, and one global
 * timer calls EndShot, which hands that back to Play. Clips and rates come from the main weapon's
 * row, so SetMainSkill should come first. Footsteps run apart from this in OnUpdate, and their
 * late callbacks find the figure by ticket.
 */
#include "battle/hero/Role.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "battle/GameContext.h"
#include "battle/entity/Skill.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/ConfigManager.h"
#include "engine/Clock.h"
#include "engine/motion/Skeleton.h"
#include "engine/scene/Register.h"
#include "engine/sound/AudioSource.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/managers/MainAudioManager.h"

namespace horde {
namespace {

constexpr std::array footsteps{ESoundConfig::Voice_jiaobu, ESoundConfig::footstep01, ESoundConfig::footstep02,
                               ESoundConfig::footstep03,   ESoundConfig::footstep04, ESoundConfig::footstep05,
                               ESoundConfig::footstep06,   ESoundConfig::footstep07};

/// The figures that wait for a footstep to start, each under a ticket of its own. Listed here because a callback that
/// carried the handle would allocate.
struct Walker {
    Handle<Role> role;
    int ticket;
};

std::vector<Walker> walkers;
int lastTicket = 0;

// Clears out figures that are gone on each call, so the list stays short. A figure keeps its
// ticket while it lives, and since the numbers only rise a late callback can't reach another
// figure.
int TicketOf(Role& role) {
    std::erase_if(walkers, [](const Walker& walker) { return !walker.role; });
    const auto known = std::ranges::find_if(walkers, [&role](const Walker& walker) { return walker.role == &role; });
    if (known != walkers.end()) return known->ticket;
    walkers.push_back({&role, ++lastTicket});
    return lastTicket;
}

Role* WalkerOf(int ticket) {
    const auto found = std::ranges::find(walkers, ticket, &Walker::ticket);
    return found != walkers.end() ? found->role.Get() : nullptr;
}

const HeroSkillAnimationData& AnimationRow(int weaponId) {
    const ConfigManager& config = AppContext::Config();
    if (const HeroSkillAnimationData* own = config.GetSkillAnimationCfgById(weaponId)) return *own;
    const int base = Require(config.GetSkillCfgById(weaponId), "weapon row").commonSkill;
    return Require(config.GetSkillAnimationCfgById(base), "hero animation row");
}

}  // namespace

HORDE_COMPONENT(Role);

void Role::OnCreate() {
    sk = &Require(GetNode().FindInChildren<Skeleton>(), "upper skeleton");
    Require(downSk, "lower skeleton");
}

void Role::SetMainSkill(const Skill& skill) {
    clips = &AnimationRow(skill.skillId);
    sk->SetSortingOrder(clips->bUp ? 0 : -1);
}

const HeroSkillAnimationData& Role::Clips() const {
    static const HeroSkillAnimationData unarmed;
    return clips ? *clips : unarmed;
}

void Role::Play(std::string_view name, RoleBehaviorType behaviorType) {
    // A repeated request is dropped, or a looping clip would start over each time it is asked for.
    if (bDie || (name == animation && behaviorType == curBehaviorType)) return;
    if (behaviorType == RoleBehaviorType::Die) {
        BeginDeath(name);
    } else if (curBehaviorType == RoleBehaviorType::Shoot) {
        ReposeShot(name, behaviorType);
    } else {
        Begin(name, behaviorType);
    }
}

void Role::BeginDeath(std::string_view name) {
    bDie = true;
    nextBehaviorType = RoleBehaviorType::None;
    curBehaviorType = RoleBehaviorType::Die;
    // Otherwise the shot's timer would still call EndShot, which clears the Die state.
    ClearTween();
    animation = name;
    downSk->GetNode().SetActive(false);
    PlayAnimation(RoleBehaviorType::Die, name, false, RoleBehaviorType::None);
}

void Role::Begin(std::string_view name, RoleBehaviorType state) {
    nextBehaviorType = RoleBehaviorType::None;
    if (state == RoleBehaviorType::Shoot) {
        // curBehaviorType is still what the shot interrupts; it picks the rate here and is kept
        // below as what to resume.
        PlayAnimation(state, name, false, curBehaviorType);
        PlayAttackDown(true);
        nextBehaviorType = curBehaviorType;
        nextAnimation = animation;
        beginPlayTime = Clock::Time();
        EndShotAfter(GetAnimaDuration(name));
    } else if (state != RoleBehaviorType::None) {
        PlayAnimation(state, name, true, RoleBehaviorType::None);
        DownSkAnimation(state == RoleBehaviorType::Idle ? Clips().idleDown : Clips().runDown, true, Speed());
    }
    curBehaviorType = state;
    animation = name;
}

// `animation` and beginPlayTime keep describing the original shot, so a further change of pose
// measures from the same start.
void Role::ReposeShot(std::string_view name, RoleBehaviorType state) {
    nextBehaviorType = state;
    nextAnimation = name;
    const float total = GetAnimaDuration(animation);
    // Read before PlayAnimation changes the speed. A 0.8 s clip at speed 2, 0.1 s in, is at 0.1 *
    // 2 / 0.8 = 0.25; a 0.8 s pose at the same speed then has 0.75 * 0.8 / 2 = 0.3 s left. A clip
    // without length counts as finished.
    const float progress = total > 0 ? Clamp01((Clock::Time() - beginPlayTime) * Speed() / total) : 1;
    const std::string& pose = state == RoleBehaviorType::Idle ? Clips().idleAttackUp : Clips().runAttackUp;
    PlayAnimation(RoleBehaviorType::Shoot, pose, false, state);
    PlayByFramControl(*sk, progress, total);
    PlayAttackDown(false);
    EndShotAfter((1 - progress) * GetAnimaDuration(pose));
}

void Role::EndShotAfter(float clipSeconds) {
    // A skeleton that stands still gives 0, which avoids the division and ends the shot without a
    // wait.
    SetShootAni(Speed() > 0 ? clipSeconds / Speed() : 0);
}

void Role::SetShootAni(float time) {
    ClearTween();
    routineIndex = AppContext::Routine().Once(
        time, [this] { EndShot(); }, Activity());
}

void Role::EndShot() {
    beginPlayTime = -1;
    // With Shoot still set, Play would only change the pose again instead of beginning the resumed
    // clip.
    curBehaviorType = RoleBehaviorType::None;
    // The timer has fired, so ClearTween must not clear its id.
    routineIndex = -1;
    const std::string resumed = nextAnimation;  // a copy: another shot would overwrite it
    Play(resumed, nextBehaviorType);
}

void Role::ClearTween() {
    if (routineIndex != -1) AppContext::Routine().Clear(std::exchange(routineIndex, -1));
}

void Role::Reset() {
    bDie = false;
    downSk->GetNode().SetActive(true);
    animation.clear();
    beginPlayTime = -1;
    SetColor(Color());
    ClearTween();
    nextBehaviorType = curBehaviorType = RoleBehaviorType::None;
}

void Role::PlayAnimation(RoleBehaviorType state, std::string_view animationName, bool loop,
                         RoleBehaviorType lastState) {
    SetSpeed(GetAnimationSpeed(state, lastState));
    sk->SetAnimation(animationName, loop);
}

float Role::GetAnimationSpeed(RoleBehaviorType state, RoleBehaviorType lastState) const {
    using enum RoleBehaviorType;
    if (state == Idle) return Clips().idleRate;
    if (state == Run) return Clips().runRate;
    if (state == Die) return Clips().dieRate;
    // A shot's rate depends on what it interrupts; begun from neither Idle nor Run it plays at 1.
    if (state == Shoot && lastState == Idle) return Clips().idleAttackRate;
    if (state == Shoot && lastState == Run) return Clips().runAttackRate;
    return 1;
}

float Role::GetAnimaDuration(std::string_view animaName) const {
    return sk->ClipLength(animaName);
}

bool Role::DownSkAnimation(std::string_view aniName, bool loop, float rate) {
    downSk->GetNode().SetActive(!aniName.empty());
    if (aniName.empty()) return false;
    downSk->SetAnimation(aniName, loop);
    downSk->SetClipSpeed(rate);
    return true;
}

std::string_view Role::PlayAttackDown(bool loop) {
    // Follows the level's flag, which PlayGunAni sets before it calls Play, and not the role's own
    // state.
    const bool running = GameContext::Level().bDown;
    const std::string& name = running ? Clips().runAttackDown : Clips().idleAttackDown;
    DownSkAnimation(name, loop, running ? Clips().runAttackDownRate : Clips().idleAttackDownRate);
    return name;
}

void Role::PlayByFramControl(Skeleton& skeleton, float rate, float totalTime) {
    skeleton.SetTime(rate * totalTime);
}

float Role::Speed() const {
    return sk->Speed();
}

void Role::SetSpeed(float value) {
    sk->SetSpeed(value);
}

Color Role::GetColor() const {
    return sk->GetColor();
}

void Role::SetColor(Color value) {
    sk->SetColor(value);
}

Tween Role::TweenColor(Color col, float time) {
    return Tween::Value(
        *this, [from = GetColor()] { return from; }, [this](Color value) { SetColor(value); }, col, time);
}

void Role::OnUpdate() {
    if (bDie) {
        // A step whose sound starts after the death raises bRun again and is stopped on the next
        // update.
        if (steps.bRun) MainAudioManager::Instance().StopSound(steps.soundId);
        steps = {};
    } else if (curBehaviorType == RoleBehaviorType::Run || nextBehaviorType == RoleBehaviorType::Run) {
        // A shot fired on the run gets here too, so the steps go on through it. The first step, at
        // index -1, waits for nothing.
        if (steps.stepIndex == -1 || (steps.bRun && Clock::RealTime() >= steps.next)) TakeStep();
    }
}

void Role::TakeStep() {
    // Lowered before the call, so no further step is taken until this sound reports its start.
    steps.bRun = false;
    steps.stepIndex = (steps.stepIndex + 1) % static_cast<int>(footsteps.size());
    MainAudioManager::Instance().PlaySound(footsteps[steps.stepIndex], [ticket = TicketOf(*this)](int soundId) {
        if (Role* walker = WalkerOf(ticket)) walker->OnStepStarted(soundId);
    });
}

void Role::OnStepStarted(int soundId) {
    const Audio* audio = MainAudioManager::Instance().GetAudio(soundId);
    const AudioClip* clip = audio && audio->source ? audio->source->clip : nullptr;
    steps.soundId = soundId;
    steps.bRun = true;
    // Without a known length the next step follows on the next update in which he runs.
    steps.next = Clock::RealTime() + (clip ? clip->length : 0);
}

}  // namespace horde
