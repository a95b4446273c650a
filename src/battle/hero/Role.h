/// Animates the hero's two skeletons, the upper body and the legs, with the clips that go with the main weapon, and
/// plays the footsteps. A shot plays once and then gives way to what was asked for last.
#pragma once

#include <string>
#include <string_view>

#include "battle/entity/EntityEnums.h"
#include "battle/hero/HeroTypes.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace horde {

class Skeleton;
class Skill;
struct HeroSkillAnimationData;

class Role final : public Component {
public:
    /// Takes the weapon's animation row; for a super that has none, that of its base weapon.
    void SetMainSkill(const Skill& skill);
    bool HasMainSkill() const { return clips != nullptr; }
    /// A row without clips until there is a main weapon.
    const HeroSkillAnimationData& Clips() const;

    /// During a shot this changes the pose without cutting the shot short. After Die nothing plays until Reset.
    void Play(std::string_view name, RoleBehaviorType behaviorType);
    void Reset();
    RoleBehaviorType Behavior() const { return curBehaviorType; }

    void PlayAnimation(RoleBehaviorType state, std::string_view animationName, bool loop, RoleBehaviorType lastState);
    float GetAnimationSpeed(RoleBehaviorType state, RoleBehaviorType lastState) const;
    float GetAnimaDuration(std::string_view animaName) const;
    /// An empty name hides the legs. Answers whether they show.
    bool DownSkAnimation(std::string_view aniName, bool loop, float rate);
    /// Answers the clip's name.
    std::string_view PlayAttackDown(bool loop);
    static void PlayByFramControl(Skeleton& skeleton, float rate, float totalTime);
    /// Ends the shot in `time` real seconds.
    void SetShootAni(float time);
    void ClearTween();
    /// The hero's `body` node does the turning.
    void SetDir(EFace /*face*/) {}

    // Of the upper body.
    float Speed() const;
    void SetSpeed(float value);
    Color GetColor() const;
    void SetColor(Color value);
    /// Starts from the colour of this moment, however late the tween begins to run.
    Tween TweenColor(Color col, float time);

    HORDE_MORE_FIELDS(Component, downSk)

private:
    struct Footsteps {
        int stepIndex = -1;  // in the cycle of sounds; -1 before the first
        int soundId = -1;
        bool bRun = false;  // the sound asked for last has started
        float next = 0;     // the real time at which it ends
    };

    void OnCreate() override;
    void OnUpdate() override;

    void BeginDeath(std::string_view name);
    void Begin(std::string_view name, RoleBehaviorType state);
    void ReposeShot(std::string_view name, RoleBehaviorType state);
    void EndShotAfter(float clipSeconds);
    void EndShot();
    void TakeStep();
    void OnStepStarted(int soundId);

    Skeleton* sk = nullptr;
    Skeleton* downSk = nullptr;
    const HeroSkillAnimationData* clips = nullptr;

    RoleBehaviorType curBehaviorType = RoleBehaviorType::Idle;
    RoleBehaviorType nextBehaviorType = RoleBehaviorType::Idle;  // after the shot
    std::string animation;
    std::string nextAnimation;
    float beginPlayTime = -1;  // of the shot, in scaled time
    int routineIndex = -1;     // the global timer that ends it
    bool bDie = false;
    Footsteps steps;
};

}  // namespace horde
