// The three bosses that carry a laser's glow, which any plain pose puts out.
#include "engine/scene/Register.h"
#include "monsters/classes/SkeletonMonster.h"
#include "monsters/skills/SkillGroup.h"

namespace horde {
namespace {

constexpr bool once = BossClip::once;
constexpr std::string_view redGlow = "jiguang_dian_red";
constexpr float windDown = 1;  // a curtain's loop clip lasts this much less than the curtain's window

class DinosaurBoss final : public SkeletonMonster {
public:
    DinosaurBoss() : SkeletonMonster({.walk = {"move"}, .call = {"skill02"}}) {}

    // From the boss's own node to the laser node, with the depth dropped. The template must have a
    // laser node.
    Vector2 GetLaserOffset() const override {
        return Vector2(Require(laserAni, "laser node").GetNode().Position() - GetNode().Position());
    }

    void PlayBarrage(int type, float duration) override {
        constexpr int laserType = 1;
        SkeletonMonster::PlayBarrage(type, duration);
        // Pose runs for either kind of curtain, and only then is the type tested. Other types play
        // "skill01" once, without a glow or follow-up clips.
        if (!Pose(EnemyAniState::Laser, {type == laserType ? "skill01_1" : "skill01", once}) || type != laserType)
            return;
        StartEffect(laserAni, redGlow);
        Delay(ClipLength("skill01_1"), [this, duration] {
            PlayLooped("skill01_2");
            // Counts from the start of the loop, not of the curtain. With a duration of 4 and an
            // opening clip of 0.5, the loop runs from 0.5 and the closing clip starts at 3.5.
            Delay(duration - windDown, [this] { PlayOnce("skill01_3"); });
        });
    }

    void PlayRing(bool /*isShow*/) override { Pose(EnemyAniState::Ring, {"skill01", once}); }
};

class FireTurtleBoss final : public SkeletonMonster {
public:
    FireTurtleBoss() : SkeletonMonster({.walk = {"idle"}, .randomHurt = {"skill01"}, .call = {"skill02"}}) {}

    void PlayBarrage(int type, float duration) override {
        SkeletonMonster::PlayBarrage(type, duration);
        if (!Enter(EnemyAniState::Laser)) return;
        // Ready, loop and end follow one another through nested delays, so each stage is timed
        // from the one before. The glow waits for the ready clip, while the sound below starts at
        // once and stops with the end clip.
        Delay(PlayOnce("skill03_01_ready"), [this, duration] {
            StartEffect(laserAni, redGlow);
            PlayLooped("skill03_02_loop");
            Delay(duration - windDown, [this] {
                PlayOnce("skill03_03_end");
                loopSound.End();
            });
        });
        StartLoopSound(ESoundConfig::page_6_electricity);
    }

    void ClearEnemyEffect() override {
        SkeletonMonster::ClearEnemyEffect();
        // The glow is this boss's addition to what the base clears.
        HideEffect(laserAni);
    }
};

class RainbowHorseBoss final : public SkeletonMonster {
public:
    RainbowHorseBoss()
        : SkeletonMonster(
              {.walk = {"walk"}, .barrage = {"skill02", once}, .randomHurt = {"skill01"}, .call = {"skill02"}}) {}

    Vector3 GetLaserPos() const override { return Require(lasterPos, "laser origin").Position(); }

    void PlayChaseLaser(bool isShow, int /*type*/, float duration) override {
        // A stop counts only while the laser pose is still on. Once another state has replaced it,
        // a late stop must not finish the skill group.
        if (isShow && Enter(EnemyAniState::Laser)) {
            BeginLaser(duration);
        } else if (!isShow && aniState == EnemyAniState::Laser) {
            BreakLaser();
        }
    }

    void ClearEnemyEffect() override { HideEffect(laserAni); }

    HORDE_MORE_FIELDS(SkeletonMonster, lasterPos)

private:
    void BeginLaser(float duration) {
        constexpr float beamEndsEarly = 0.5f;
        CancelDelays();
        const float ready = PlayOnce("skill01_ready");
        // With a duration of 5 and a ready clip of 1, the beam burns for 3.5 seconds and the end
        // clip starts at 4.5.
        Delay(ready, [this, burning = duration - beamEndsEarly - ready] {
            StartEffect(laserAni, "jiguang_dian_caihong");
            PlayLooped("skill01_loop");
            Delay(burning, [this] { EndLaser(); });
        });
    }

    /// The hero has got out of the beam's reach, which ends the pass of the skill group.
    void BreakLaser() {
        // Drops the timer of the regular ending, which would otherwise play the end clip a second
        // time.
        CancelDelays();
        Delay(EndLaser(), [this] {
            // The group is looked up when the end clip is over, and may be null by then.
            if (_curGroup) _curGroup->FinishSkillGroup();
        });
    }

    // Answers the length of the end clip, so that BreakLaser can wait for it. The regular ending
    // has no use for it.
    float EndLaser() {
        HideEffect(laserAni);
        return PlayOnce("skill01_end");
    }

    Node* lasterPos = nullptr;
};

HORDE_COMPONENT(DinosaurBoss);
HORDE_COMPONENT(FireTurtleBoss);
HORDE_COMPONENT(RainbowHorseBoss);

}  // namespace
}  // namespace horde
