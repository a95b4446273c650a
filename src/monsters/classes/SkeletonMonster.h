/// The base of the bosses, which show their skills through the clips of a skeleton and a few effect nodes. A hook that
/// only starts a clip is an entry of the boss's BossPoses; longer sequences run on Entity::Delay.
#pragma once

#include "framework/managers/ESoundConfig.h"
#include "monsters/classes/WarningMonster.h"

namespace horde {

struct BossClip {
    static constexpr bool once = false;
    static constexpr bool looped = true;

    std::string_view name;  // empty for a hook that the boss does not answer
    bool loop = looped;
    float speed = 1;
    ESoundConfig sound = ESoundConfig::None;
};

struct BossPoses {
    BossClip walk;
    BossClip barrage;
    BossClip randomHurt;
    BossClip call;
    BossClip dash;           // a boss that has one charges and rests with "idle"
    std::string_view blast;  // played while an area attack is announced
    std::string_view jump;
    float landingLead = 0;  // seconds before the end of the jump clip at which the boss touches down
};

class SkeletonMonster : public WarningMonster {
public:
    explicit SkeletonMonster(const BossPoses& poses) : poses(poses) {}

    void InitProp(const SetupArgs& o) override;

    using Enemy::PlayWalk;
    void PlayWalk(float /*speedRatio*/) override { Pose(EnemyAniState::Walk, poses.walk); }
    void PlayBarrage(int type, float duration) override;
    void PlayRandomHurt(int /*type*/) override { Pose(EnemyAniState::AreaHurt, poses.randomHurt); }
    void PlayCall(int /*type*/) override { Pose(EnemyAniState::Call, poses.call); }
    void ShowEnergyStorage(bool bShow) override { ShowRest(bShow); }
    void ShowRush(bool bShow) override;
    void ShowRest(bool bShow) override;
    void ShowAreaHurtSkill(float effectTime, float skillTime) override;
    void PlayJump(bool isShow, float lifeTime, float downTime) override;
    void ClearEnemyEffect() override { loopSound.End(); }

    HORDE_MORE_FIELDS(WarningMonster, areaHurtAni, smokeAni, laserAni, hpAni)

protected:
    /// The clips of a boss that grows: it rises, holds and shrinks back.
    struct Growth {
        std::string_view rise;
        std::string_view hold;
        std::string_view end;
        std::string_view lead;  // `end` starts this clip's length before the time is up
    };

    void CleanUp() override;
    /// Whether the present state keeps a hook from entering `wanted`.
    virtual bool Blocks(EnemyAniState /*wanted*/) const { return false; }

    bool Enter(EnemyAniState state) { return !Blocks(state) && EnterAniState(state); }
    /// Enters the state and starts the clip, with the skeleton shown and the laser hidden. Answers whether it did.
    bool Pose(EnemyAniState state, const BossClip& clip);
    /// These answer the clip's length.
    float PlayOnce(std::string_view clip);
    float PlayLooped(std::string_view clip);
    float ClipLength(std::string_view clip) const { return Figure().ClipLength(clip); }
    Skeleton& Figure() const { return Require(sk, "skeleton of a boss"); }

    static void StartEffect(Animator* effect, std::string_view state);
    static void HideEffect(Animator* effect);
    static void PlaySound(ESoundConfig sound);
    /// Until `loopSound` ends, which it does at the latest with the boss.
    void StartLoopSound(ESoundConfig sound);
    void RaiseSmoke() { StartEffect(smokeAni, "luodi_yanchen"); }
    void Land();
    void Grow(bool isShow, float time, const Growth& clips);

    // A boss has only the effect nodes that it uses.
    Animator* areaHurtAni = nullptr;
    Animator* smokeAni = nullptr;
    Animator* laserAni = nullptr;
    Animator* hpAni = nullptr;
    Lifetime loopSound;

private:
    const BossPoses poses;
};

}  // namespace horde
