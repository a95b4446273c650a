// The bosses without a laser. LaserBosses.cpp has the other three.
#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "engine/scene/Register.h"
#include "monsters/classes/SkeletonMonster.h"
#include "monsters/hazards/HeadButt.h"

namespace horde {
namespace {

constexpr bool once = BossClip::once;
constexpr bool looped = BossClip::looped;
constexpr ESoundConfig pop = ESoundConfig::POP_Mouth_mono;

struct BossRow {
    std::string_view name;
    BossPoses poses;
};

// Each row is registered as a plain SkeletonMonster under its own name. A pose left out of a row
// keeps the default that BossPoses gives it.
constexpr BossRow plainBosses[] = {
    {"BigMushRoomBoss",
     {.walk = {"move"}, .barrage = {"skill01", once, 1, pop}, .randomHurt = {"skill01"}, .blast = "skill02"}},
    {"ColorJellyBoss", {.walk = {"move"}, .dash = {"move", looped, 3}, .blast = "skill"}},
    {"FireHorseBoss",
     {.walk = {"move"}, .barrage = {"skill03", looped, 1, ESoundConfig::fx_fire2}, .dash = {"skill02"}}},
    {"GoldPigBoss", {.walk = {"idle"}, .randomHurt = {"behit"}, .call = {"behit", once}}},
    {"IceKing", {.walk = {"move"}, .barrage = {"attack"}, .randomHurt = {"skill01"}}},
    {"IceMonkey",
     {.walk = {"move"}, .barrage = {"skill01"}, .dash = {"move", looped, 3}, .jump = "skill02", .landingLead = 0.3f}},
};

/// Shows its walk, with a sound, only under the plain move skill.
class CactusBoss final : public SkeletonMonster {
public:
    CactusBoss() : SkeletonMonster({.blast = "skill02", .jump = "skill03", .landingLead = 1}) {}

    using SkeletonMonster::PlayWalk;
    // Hiding only ends the sound. Showing starts it only when the pose was taken, so a repeated
    // call doesn't start it again. The using-declaration above keeps the other PlayWalk overloads
    // visible beside this one.
    void PlayWalk(bool isShow) override {
        if (!isShow) return loopSound.End();
        if (Pose(EnemyAniState::Walk, {"walk"})) StartLoopSound(ESoundConfig::UI_Animate_Zap_Swoosh_Appear_stereo);
    }

    void PlayBarrage(int type, float duration) override {
        SkeletonMonster::PlayBarrage(type, duration);
        // Posed under the Laser state, not Barrage.
        Pose(EnemyAniState::Laser, {"skill01", once});
    }
};

class CakeBoss final : public SkeletonMonster {
public:
    CakeBoss() : SkeletonMonster({.walk = {"move"}, .barrage = {"skill02", once}, .randomHurt = {"skill02"}}) {}

    void PlayBigger(bool isShow, float time) override {
        Grow(isShow, time,
             {.rise = "skill01_reay", .hold = "skill01_loop", .end = "skill01_end", .lead = "skill01_loop"});
    }

private:
    // Movement goes on asking for the walk while the boss grows. Refusing it keeps the growth
    // clips from being cut short.
    bool Blocks(EnemyAniState wanted) const override {
        return wanted == EnemyAniState::Walk && aniState == EnemyAniState::Bigger;
    }
};

class FireBirdBoss final : public SkeletonMonster {
public:
    FireBirdBoss() : SkeletonMonster({.walk = {"move"}, .barrage = {"skill02"}}) {}

    using SkeletonMonster::PlayWalk;
    void PlayWalk(float speedRatio) override {
        // A ratio of 1 or less keeps the plain walk, while 1.5 takes "skill03". The fast walk has
        // a state of its own, so going from one to the other counts as a change and starts the new
        // clip.
        if (speedRatio <= 1) return SkeletonMonster::PlayWalk(speedRatio);
        Pose(EnemyAniState::SpeedWalk, {"skill03"});
    }
};

/// Leaves the screen for the middle of its jump.
class PirateMushRoomBoss final : public SkeletonMonster {
public:
    PirateMushRoomBoss()
        : SkeletonMonster({.walk = {"walk"}, .barrage = {"skill02", looped, 1, pop}, .call = {"skill02"}}) {}

    // Three stages fill `lifeTime`: the rise, the time away and the landing. With a lifetime of 3,
    // a rise clip of 0.5 and a `downTime` of 0.5, the boss vanishes at 0.5, is away for 2 seconds
    // and returns at 2.5. The lifetime must cover the rise and `downTime`, or the wait comes out
    // negative.
    void PlayJump(bool isShow, float lifeTime, float downTime) override {
        if (!isShow || !Enter(EnemyAniState::Jump)) return;
        HideEffect(smokeAni);
        const float rise = PlayOnce("skill01_up");
        Delay(rise, [this, away = lifeTime - rise - downTime] {
            Show(false);
            Delay(away, [this] {
                // The figure is switched on before its landing clip starts.
                Show(true);
                PlayOnce("skill01_down");
                Land();
            });
        });
    }

private:
    // The shadow has its own switch, so both change together.
    void Show(bool shown) {
        Figure().GetNode().SetActive(shown);
        ShowShadow(shown);
    }
};

class SharkBoss final : public SkeletonMonster {
public:
    SharkBoss() : SkeletonMonster({.walk = {"walk"}, .jump = "skill03"}) {}

    void PlayBarrage(int type, float duration) override {
        SkeletonMonster::PlayBarrage(type, duration);
        // The clip plays for one length and then gives way to the walk. A refused pose sets no
        // timer.
        if (Pose(EnemyAniState::Barrage, {"skill01"})) Delay(ClipLength("skill01"), [this] { PlayWalk(1.0f); });
    }

    void PlayAddHp(float addRatio, float duration) override {
        // Healing depends on the pose: when it is refused, nothing is healed. Otherwise the effect
        // and the health come together once `duration` has passed, not at the start of the clip.
        if (!Pose(EnemyAniState::AddHp, {"skill02"})) return;
        Delay(duration, [this, addRatio] {
            StartEffect(hpAni, "huixue");
            BossAddHp(addRatio);
        });
    }
};

class PlaneBoss final : public SkeletonMonster {
public:
    PlaneBoss() : SkeletonMonster({.walk = {"idle"}, .dash = {"idle", looped, 3}}) {}

    void PlayBarrage(int type, float duration) override {
        constexpr float quickVolley = 1.2f;  // exactly this window picks the other clip
        SkeletonMonster::PlayBarrage(type, duration);
        // The comparison is exact, so a duration that was computed and is off by one rounding step
        // gets "skill01".
        Pose(EnemyAniState::Barrage, {duration == quickVolley ? "skill04" : "skill01", once});
    }

    void PlayHover(bool isShow, float lifeTime) override {
        // A call to hide and a refused entry both end in Idle, which also lifts the block on
        // walking that Hover brings.
        if (!isShow || !Enter(EnemyAniState::Hover)) {
            Enter(EnemyAniState::Idle);
            return;
        }
        HideEffect(smokeAni);
        Delay(PlayOnce("skill02_ready"), [this] { PlayLooped("skill02_loop"); });
        // This timer runs beside the one above, and both count from now. With a lifetime of 5 and
        // an end clip of 1.5, the descent starts at 3.5 and finishes at 5. The ready clip has to
        // be over by then, or its follow-up would replace the descent with the loop.
        Delay(lifeTime - ClipLength("skill02_end"), [this] { Descend(); });
    }

private:
    bool Blocks(EnemyAniState wanted) const override {
        return wanted == EnemyAniState::Walk && aniState == EnemyAniState::Hover;
    }

    void Descend() {
        constexpr float smokeLead = 1;
        const float descent = PlayOnce("skill02_end");
        PlaySound(ESoundConfig::Wuguizadi);
        // Smoke rises one second before the descent clip ends: at 0.5 for a clip of 1.5.
        Delay(descent - smokeLead, [this] { RaiseSmoke(); });
    }
};

/// Grows, throws its head, and shrinks while it runs away.
class IronMushRoomBoss final : public SkeletonMonster {
public:
    IronMushRoomBoss()
        : SkeletonMonster({.walk = {"walk"}, .barrage = {"skill02", once, 1, pop}, .dash = {"skill04"}}) {}

    void InitProp(const SetupArgs& o) override {
        SkeletonMonster::InitProp(o);
        // Goes before the scale is set: a Resize still running on the figure would otherwise carry
        // on and overwrite it.
        Tween::KillAll(Figure().GetNode());
        Figure().GetNode().SetLocalScale(FigureScale(normalSize));
        ScaleShadow(normalSize.shadow);
    }

    void PlayBigger(bool isShow, float time) override {
        Grow(isShow, time, {.rise = "skill01_1", .hold = "skill01_2", .end = "skill01_3", .lead = "skill01_3"});
    }

    void PlayHeadButt(bool isShow, float size, float flySpeed, float hitRate, float lifeTime) override {
        constexpr float windUp = 0.5f;
        if (!isShow || !Pose(EnemyAniState::HeadButt, {"skill03_1", once})) return;
        // Drops the steps still waiting from an earlier pose, such as a later stage of Grow, which
        // would change the clip in the middle of the throw. It must come before the Delay below,
        // or it would cancel the throw as well.
        CancelDelays();
        Delay(windUp, [=, this] {
            Require(GameContext::Entity().CreateHeadButt(Position()), "HeadButt")
                .InitParam(*this, size, flySpeed, hitRate, lifeTime - windUp);
        });
    }

    void PlayEscapeMove(bool isShow) override {
        // Comes first, so that a late call to stop escaping can't set a dying boss walking.
        if (aniState == EnemyAniState::Die) return;
        if (isShow && Pose(EnemyAniState::Escape, {"skill03_2"})) return Resize(escapingSize);
        // Written directly because Blocks refuses every state during Escape. PlayWalk can take
        // over only once the state is Idle.
        aniState = EnemyAniState::Idle;
        PlayWalk(1.0f);
        Resize(normalSize);
    }

private:
    struct Scales {
        float figure;
        float shadow;
    };
    static constexpr Scales normalSize{0.4f, 0.8f};
    // Both values are 80% of the normal ones, so figure and shadow keep their proportion.
    static constexpr Scales escapingSize{0.32f, 0.64f};

    // The negative x mirrors the figure. Each scale given to it must go through here, or a tween
    // would flip it on the way.
    static Vector3 FigureScale(Scales scales) { return {-scales.figure, scales.figure, 1}; }

    // The figure eases to its new scale over half a second, while ScaleShadow is handed the target
    // at once.
    void Resize(Scales scales) {
        constexpr float seconds = 0.5f;
        Tween::Scale(Figure().GetNode(), FigureScale(scales), seconds);
        ScaleShadow(scales.shadow);
    }

    // Escape gives way to nothing, and PlayEscapeMove has to lift it by hand. The head butt holds
    // against walking and growing, and growing holds against walking alone.
    bool Blocks(EnemyAniState wanted) const override {
        switch (aniState) {
            case EnemyAniState::Escape: return true;
            case EnemyAniState::HeadButt: return wanted == EnemyAniState::Walk || wanted == EnemyAniState::Bigger;
            case EnemyAniState::Bigger: return wanted == EnemyAniState::Walk;
            default: return false;
        }
    }
};

// Run for its side effect while statics are initialised; the bool only gives the call a place to
// stand. all_of stops at the first row whose registration answers false, and the rows after it are
// then left out.
const bool registeredPlain = std::ranges::all_of(
    plainBosses, [](const BossRow& row) { return RegisterComponent<SkeletonMonster>(row.name, row.poses); });
HORDE_COMPONENT(CactusBoss);
HORDE_COMPONENT(CakeBoss);
HORDE_COMPONENT(FireBirdBoss);
HORDE_COMPONENT(IronMushRoomBoss);
HORDE_COMPONENT(PirateMushRoomBoss);
HORDE_COMPONENT(PlaneBoss);
HORDE_COMPONENT(SharkBoss);

}  // namespace
}  // namespace horde
