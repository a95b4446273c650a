// The curtain, jump, hover, charge and support skills, as the monster that runs them sees them.
#include "battle/enemy/MoveEnemy.h"
#include "battle/level/BossSkillWave.h"
#include "battle/level/MonsterWarnning.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"
#include "monsters/SkillFixture.h"
#include "monsters/barrage/BarrageManager.h"
#include "monsters/barrage/EnemyBullet.h"
#include "monsters/skills/AddSpeedArea.h"
#include "monsters/skills/SkillGroup.h"

namespace horde {
namespace {

/// Notes the hooks that its skills call.
class Performer final : public MoveEnemy {
public:
    void PlayBarrage(int type, float duration) override { Note("barrage {} {}", type, duration); }
    void PlayJump(bool isShow, float time, float downTime) override { Note("jump {} {} {}", isShow, time, downTime); }
    void PlayHover(bool isShow, float time) override { Note("hover {} {}", isShow, time); }
    void PlayAddHp(float ratio, float duration) override { Note("heal {} {}", ratio, duration); }
    void PlayBigger(bool isShow, float time) override { Note("bigger {} {}", isShow, time); }
    void PlayCall(int type) override { Note("call {}", type); }
    void PlayAddSpeedArea(bool isShow) override { Note("area {}", isShow); }
    // The bar's length while it shows and -1 while it is hidden, so one number tells both.
    void ShowWarnBar(bool bShow, Vector3, float width, float) override { bar = bShow ? width : -1; }
    void ShowEnergyStorage(bool bShow) override { isAiming = bShow; }
    void ShowRush(bool bShow) override { isRushing = bShow; }
    void ShowRest(bool bShow) override { isResting = bShow; }
    Vector2 GetLaserOffset() const override { return {0, 1}; }

    // The death group's first skill is triggered before the callback carries the death on. A
    // monster without such a group goes straight to the callback.
    void RealPlayDie(Callback callback) override {
        if (_dieGroup) _dieGroup->Skills().at(0)->OnDieTrigger();
        callback();
    }

    Hooks hooks;
    float bar = -1;
    bool isAiming = false;
    bool isRushing = false;
    bool isResting = false;

private:
    // fmt writes a float in its shortest form and a bool as a word, so 3.0f and true become "3"
    // and "true" in the expected hooks.
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... arguments) {
        hooks.push_back(fmt::format(format, std::forward<Args>(arguments)...));
    }
};

HORDE_COMPONENT(Performer);

class ActionSkills : public SkillFixture<Performer> {
protected:
    ActionSkills() : SkillFixture("Performer") {}
};

TEST_F(ActionSkills, ACurtainFiresOncePerPassEvenWhenPaused) {
    // With the vertical stretch of √2 taken out, the hero is at (5, 5), which makes the heading
    // 45°. On that path y - x stays the same, so the check below finds the start offset whatever
    // the bullet has flown: 1 unit from GetLaserOffset, times √2.
    PlaceHero({5, 5 * GameConfig::Sqrt2});
    const Performer& monster =
        Perform(1, {Does(ESkillType::Barrage, 0, 0.75f, {{"barrageId", 1}, {"playAni", 1}, {"iconId", 3}}),
                    Does(ESkillType::Barrage, 0.25f, 0.5f, {{"barrageId", -1}, {"interruptSkill", 1}})});
    Step();
    const EnemyBullet& bullet = *Living<EnemyBullet>().at(0);
    EXPECT_NEAR(bullet.Direction().x, bullet.Direction().y, 0.001f);
    EXPECT_NEAR(bullet.Position().y - bullet.Position().x, GameConfig::Sqrt2, 0.001f);  // the muzzle

    // The second skill, with barrageId -1, interrupts the first within the pass and starts no
    // emitter. The first goes on afterwards without firing again; its second bullet belongs to the
    // pass that begins at 1 s.
    RunFor(0.9f);
    EXPECT_EQ(monster.hooks, Hooks{"barrage 3 0.75"});
    EXPECT_EQ(GameContext::Barrage().Shooters().size(), 1u);
    RunFor(0.2f);
    EXPECT_EQ(Living<EnemyBullet>().size(), 2u);
}

TEST_F(ActionSkills, ACurtainOfTheDeathGroupFiresAtDeath) {
    Performer& monster = Perform(1, {Does(ESkillType::Barrage, 0, 1, {{"barrageId", 1}})}, atDeath);
    // Half a second of the pass goes by, so a group that did not wait for the death would have
    // fired by now.
    RunFor(0.5f);
    EXPECT_TRUE(Living<EnemyBullet>().empty());
    Kill(monster);
    Step(2);
    EXPECT_EQ(Living<EnemyBullet>().size(), 1u);
}

TEST_F(ActionSkills, AJumpLandsWhereTheHeroWasAtTheEndOfTheCrouch) {
    // The crouch lasts until 1 s, the landing comes at 3 s. The checks fall at 0.9, 1.1, 2.9 and
    // 3.1 s, just before and after each change. The hero leaves at 1.1 s, too late to move the
    // target, so the monster still comes down at (5, 0).
    const Performer& monster = Perform(9, {Does(ESkillType::JumpMove, 0, 3, {{"jumpLockT", 1}, {"jumpDownT", 1}})});
    RunFor(0.9f);
    EXPECT_NEAR(monster.Position().x, 0, 0.001f);
    RunFor(0.2f);
    PlaceHero({0, -8});
    RunFor(1.8f);
    EXPECT_LT(Distance(monster.Position(), Vector3(5, 0, 0)), 0.1f);
    EXPECT_FALSE(monster.Collision);
    RunFor(0.2f);
    EXPECT_TRUE(monster.Collision);
    EXPECT_EQ(monster.hooks, (Hooks{"jump true 3 1", "jump false 0 0"}));
}

TEST_F(ActionSkills, AHoveringMonsterIsOutOfContact) {
    const Performer& monster = Perform(9, {Does(ESkillType::Hover, 0, 1)});
    RunFor(0.9f);
    EXPECT_FALSE(monster.Collision);
    RunFor(0.2f);
    EXPECT_TRUE(monster.Collision);
    EXPECT_EQ(monster.hooks, (Hooks{"hover true 1", "hover false 1"}));
}

// The bar grows by 10 units a second up to 12, unless the arena's edge stops it sooner.
const ParamMap charge{{"castTime", 1}, {"rushTime", 1},      {"speedRate", 3},
                      {"barShow", 1},  {"warnBarSpeed", 10}, {"warnBarLength", 12}};

TEST_F(ActionSkills, AChargeAimsHoldsDashesAndRests) {
    const Performer& monster = Perform(9, {Does(ESkillType::NormalMove, 0, 3), Does(ESkillType::Rush, 0, 4, charge)});
    // After 30 frames, half a second, the bar is 10 * 0.5 = 5 long. After 70 it would be 11.7, but
    // the edge cuts it at 7.1.
    Step(30);
    EXPECT_NEAR(monster.bar, 5, 0.01f);
    Step(40);
    EXPECT_NEAR(monster.bar, 7.1f, 0.001f);  // the edge of the arena
    EXPECT_TRUE(monster.isAiming);

    Step(5);
    // The direction is fixed by now: the dash still goes along x although the hero has moved
    // below. The bar vanishes before the monster starts, and the walking skill that runs beside
    // the charge does not move it either.
    PlaceHero({0, -8});
    Step(7);
    EXPECT_EQ(monster.bar, -1);
    EXPECT_NEAR(monster.Position().x, 0, 0.001f);
    Step(20);
    EXPECT_TRUE(monster.isRushing && !monster.isAiming);

    RunFor(2);
    // The dash speed is 6, the monster's own 2 times the speedRate of 3, and it covers about 0.8 s
    // of that.
    EXPECT_LT(Distance(monster.Position(), Vector3(0.8f * 6, 0, 0)), 0.11f);
    EXPECT_TRUE(monster.isResting && !monster.isRushing);
    RunFor(0.5f);
    EXPECT_FALSE(monster.isResting);
}

TEST_F(ActionSkills, AChargeThatEndsWhileAimingHidesItsBar) {
    // The skill ends at 0.5 s, before the castTime of 1 s is over, so no dash comes to take the
    // bar away.
    const Performer& monster = Perform(9, {Does(ESkillType::Rush, 0, 0.5f, charge)});
    RunFor(0.4f);
    EXPECT_GT(monster.bar, 0);
    RunFor(0.2f);
    EXPECT_EQ(monster.bar, -1);
}

TEST_F(ActionSkills, AMonsterHealsOnceInItsLife) {
    const Performer& monster =
        Perform(1, {Does(ESkillType::AddHp, 0, 0.5f, {{"addHpRatio", 30}}), Does(ESkillType::AddHp, 0.5f, 1)});
    // Three passes of 1 s go by, yet the hook is called once, and the weight of 0 keeps the group
    // from being chosen again.
    RunFor(3);
    EXPECT_EQ(monster.hooks, Hooks{"heal 30 0.5"});
    EXPECT_EQ(monster.CurGroup()->weight, 0);
}

TEST_F(ActionSkills, GrowthIsUndoneExactlyEvenAfterAPassThatWasCutShort) {
    const Performer& monster =
        Perform(9, {Does(ESkillType::Bigger, 0, 1, {{"bigScale", 2}, {"playAni", 1}}), Does(ESkillType::Bigger, 0, 1)});
    const float size = monster.Size();
    RunFor(0.5f);
    // The first pass ends before its shrinking, so the monster is still enlarged when the next
    // growth begins. That growth has to start from the true size; built on the enlarged one, it
    // would go beyond twice the size and leave a remainder after the shrinking.
    monster.CurGroup()->FinishSkillGroup();
    RunFor(0.5f);
    EXPECT_EQ(monster.Size(), 2 * size);
    RunFor(0.6f);
    EXPECT_EQ(monster.Size(), size);
    EXPECT_EQ(monster.hooks, (Hooks{"bigger true 1", "bigger true 1", "bigger false 1"}));
}

TEST_F(ActionSkills, ACallSummonsOneWaveInABossFight) {
    SpawnMonster(dummyBoss, {0, 8});
    const ParamMap call{
        {"callMonsterId", dummyMonster}, {"callMonsterCnt", 3}, {"callInterval", 0.1f}, {"disInterval", 2}};
    const Performer& monster = Perform(20, {Does(ESkillType::Call, 0, 1, call)});
    RunFor(6);
    EXPECT_EQ(monster.hooks, Hooks{"call 1"});
    // The 6 s leave room for further waves, so a count of exactly 3 shows that one wave came.
    EXPECT_EQ(std::ranges::count(Living<Enemy>(), dummyMonster, &Enemy::enemyId), 3);
}

TEST_F(ActionSkills, HelpersComeOneAtATimeAroundTheBossAndASpawnWithoutABossIsUsedUp) {
    Enemy& boss = SpawnMonster(dummyBoss, {1, 2});
    const LevelProcessConfigData row{.startHpRatio = 1, .endHpRatio = 1, .dmgRatio = 1, .speedRatio = 1};
    BossSkillWave wave(dummyMonster, 2, 4, 3, row);
    // A quarter of a full turn is 90°, so the first helper's warning is 3 above the boss: (1, 2) +
    // (0, 3) = (1, 5).
    Random::Shared().Script({1, 0.25f});  // the farthest, straight up
    std::vector<int> madeAt;
    for (int tick = 0; tick < 15; ++tick) {
        // Turns fall at ticks 0, 3, 6 and 9. The boss is missing at tick 6, and that turn is lost,
        // not put off: the next comes at 9 and there is none at 12. Only the wave is ticked and no
        // frame is run, so a larger count of warnings means a new one.
        Entities().nowBoss = tick == 6 ? nullptr : &boss;
        const size_t before = Entities().Warns().size();
        wave.Tick(1);
        if (Entities().Warns().size() > before) madeAt.push_back(tick);
    }
    EXPECT_EQ(madeAt, (std::vector<int>{0, 3, 9}));
    EXPECT_LT(Distance(Entities().Warns().at(0)->GetNode().Position(), Vector3(1, 5, 0)), 1e-4f);
}

TEST_F(ActionSkills, AGroupWithoutAnAxisRunsNothingAndARepeatingOneLoopsOnPastItsCount) {
    const Performer& still = Perform(0, {Does(ESkillType::Hover, 0, 1)});
    RunFor(0.5f);
    EXPECT_TRUE(still.hooks.empty());
    EXPECT_TRUE(still.Collision);
    Entities().ClearAll(true, false);

    const Performer& looping = Perform(0.5f, {Does(ESkillType::Hover, 0, 0.25f)});
    // Passes begin at 0, 0.5, 1, 1.5 and 2 s. That makes five hovers and four finished loops,
    // although loopMax is 1.
    RunFor(2.1f);
    EXPECT_EQ(looping.CurGroup()->loopMax, 1);
    EXPECT_EQ(looping.CurGroup()->loopCount, 4);
    EXPECT_EQ(std::ranges::count(looping.hooks, "hover true 0.25"), 5);
}

TEST_F(ActionSkills, ASpeedAreaMovesWithItsMonsterAndHastensThoseInside) {
    Performer& monster =
        Perform(9, {Does(ESkillType::AddSpeedArea, 0, 2, {{"reduceSpeed", 1.5f}, {"barrageSize", 4}})});
    const Enemy& near = SpawnDummy({1.5f, 0});
    RunFor(0.2f);
    // The monster's own speed of 2 times 1.5.
    EXPECT_FLOAT_EQ(monster.Speed(), 3);
    EXPECT_TRUE(near.HasDebuff(EDeBuffType::AddSpeed));

    // The area moves along to x = -3, which puts the dummy 4.5 away from its centre.
    Place(monster, {-3, 0});
    RunFor(0.2f);
    EXPECT_FALSE(near.HasDebuff(EDeBuffType::AddSpeed));

    Kill(monster);
    Step(2);
    // The pool hands out the killed monster's object again, as the second "area true" in its hooks
    // shows. The first area must stay where its monster died and not jump to (4, 4) with that
    // object.
    SpawnMonster(performerId, {4, 4});
    RunFor(1);
    EXPECT_NEAR(Living<AddSpeedArea>().at(0)->Position().x, -3, 0.01f);
    RunFor(1.1f);
    EXPECT_TRUE(Living<AddSpeedArea>().empty());
    EXPECT_EQ(monster.hooks, (Hooks{"area true", "area true", "area false"}));
}

}  // namespace
}  // namespace horde
