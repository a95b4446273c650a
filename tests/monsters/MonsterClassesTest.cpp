// Skill groups, walking and the monster classes, on the sample content.
#include <set>

#include "data/ConfigManager.h"
#include "data/HeroSkill.h"
#include "data/skills/SkillGroupData.h"
#include "data/skills/SkillParam.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "framework/AppContext.h"
#include "framework/managers/MainDataManager.h"
#include "monsters/barrage/BarrageManager.h"
#include "monsters/hazards/GroundPool.h"
#include "monsters/skills/SkillGroup.h"
#include "support/BattleFixture.h"

namespace horde {
namespace {

constexpr int jelly = 1001;
constexpr int stickyShroom = 1008;
constexpr int cheese = 1011;
constexpr int sandwich = 1014;
constexpr int kingJelly = 2001;
constexpr int toyHound = 2002;
constexpr int blaze = 2003;
constexpr int glacier = 2004;
constexpr int elderShroom = 3001;
constexpr int captainCap = 3003;
constexpr int ironcap = 3004;
constexpr int layerCake = 3005;
constexpr int rainbowPony = 3006;
constexpr int toyRex = 3007;
constexpr int tinAce = 3008;
constexpr int oldPrickle = 3009;
constexpr int sandShark = 3010;
constexpr int phoenix = 3011;
constexpr int magmaShell = 3013;
constexpr int yeti = 3014;

// The last argument holds raw JSON members without a leading comma; the comma is added here when
// there are any. Passing "castTime": 5 with times 0 and 9 gives "st": 0, "et": 9, "castTime": 5.
std::string SkillJson(ESkillType kind, float st, float et, std::string_view more = "") {
    return fmt::format(R"({{"id": {}, "paramDic": {{"st": {}, "et": {}{}{}}}}})", EnumValue(kind), st, et,
                       more.empty() ? "" : ", ", more);
}

// The trigger text comes after the three fixed keys and may repeat one. With "stage": 1 the object
// holds stage twice, and the tests rely on the later value winning.
std::string GroupJson(float seconds, std::string_view trigger, std::string_view skills = "") {
    return fmt::format(
        R"({{"timeAxis": {}, "triggerParam": {{"weight": 1, "stage": 0, "symbol": 0{}{}}}, "skillList": [{}]}})",
        seconds, trigger.empty() ? "" : ", ", trigger, skills);
}

class MonsterClasses : public BattleFixture {
protected:
    // 1/32 has an exact binary form, so half a second is 16 whole frames and sums of frames carry
    // no rounding error into the timed checks.
    MonsterClasses() { frameSeconds = 1.0f / 32; }

    // The groups are set before the spawn, so that the monster starts with them. At least one is
    // needed, as the opening bracket comes with the first. The monster has 1000 life, so 500 is
    // half of it.
    Enemy& SpawnWith(int monsterId, const std::vector<std::string>& groups, Vector2 place = {0, 5}) {
        std::string json;
        for (const std::string& group : groups) json += (json.empty() ? "[" : ",") + group;
        SetSkillGroups(monsterId, json + "]");
        return SpawnMonster(monsterId, place, 1000);
    }

    // One group of 100 s without skills keeps the monster from acting by itself, so poses and
    // effects come from the hooks that a test calls.
    Enemy& SpawnIdle(int monsterId) { return SpawnWith(monsterId, {GroupJson(100, "")}); }

    // For monsters with a skeleton that is playing a clip; both pointers are followed unchecked.
    // Animator monsters are asked through their animator instead.
    static std::string ClipOf(const Enemy& boss) { return boss.sk->CurrentClip()->name; }

    /// The length of the running group's axis, which tells the groups of a test apart, once in every half second.
    std::vector<float> AxesOver(const Enemy& monster, int halves) {
        // The first sample is taken before any time passes and the others follow half a second
        // apart. A monster without a running group gives 0, which no group here has as its length.
        std::vector<float> axes;
        for (int i = 0; i < halves; ++i, RunFor(0.5f))
            axes.push_back(monster.CurGroup() ? monster.CurGroup()->timeAxis : 0);
        return axes;
    }
};

TEST_F(MonsterClasses, GroupsLoopAndThenPassOnToTheNextStageThatIsReady) {
    EnterArena();
    const Enemy& monster = SpawnWith(
        jelly,
        {GroupJson(0.5f, R"("loopCountMin": 2, "loopCountMax": 2)"),
         GroupJson(7, R"("stage": 1, "hpMin": 0, "hpMax": 0.5)"),
         GroupJson(8, R"("stage": 1, "rangeMin": 0, "rangeMax": 24)"),  // squared, and the hero is 5 away
         GroupJson(1, R"("stage": 2, "symbol": 1, "rangeMin": 24, "rangeMax": 25)"), GroupJson(9, R"("stage": 3)")});
    // The first group runs twice. Stage 1 is skipped: full life is above 0.5, and the squared
    // distance of 25 is above 24. Stage 2 accepts 25 as its upper end and fills two samples with
    // its 1 s. Its symbol 1 then leads back to stage 0, so the group of 9 s does not run.
    EXPECT_EQ(AxesOver(monster, 6), (std::vector<float>{0.5f, 0.5f, 1, 1, 0.5f, 0.5f}));
}

TEST_F(MonsterClasses, AGroupStartsOnlySoOftenInARowAndWithoutOneTheMonsterIdles) {
    EnterArena();
    const Enemy& monster = SpawnWith(jelly, {GroupJson(0.5f, R"("maxActiveCnt": 2)")});
    // Two runs of 0.5 s use up maxActiveCnt. No other group can take over, so the last two samples
    // find none.
    EXPECT_EQ(AxesOver(monster, 4), (std::vector<float>{0.5f, 0.5f, 0, 0}));
}

TEST_F(MonsterClasses, AGroupShortOfTriggerKeysRunsOnTheirDefaults) {
    EnterArena();
    // One group lacks triggerParam altogether and the other has just its weight. Both must start
    // right after the spawn, as if the missing keys held their defaults.
    const Enemy& bare = SpawnWith(jelly, {R"({"timeAxis": 3})"});
    const Enemy& sparse = SpawnWith(kingJelly, {R"({"timeAxis": 4, "triggerParam": {"weight": 1}})"});
    ASSERT_TRUE(bare.CurGroup() && sparse.CurGroup());
    EXPECT_EQ(bare.CurGroup()->timeAxis, 3);
    EXPECT_EQ(sparse.CurGroup()->stage, 0);
    RunFor(4.5f);  // symbol 0: on to the next stage, which is none, so back to stage 0
    EXPECT_EQ(AxesOver(bare, 1), std::vector<float>{3});
}

TEST_F(MonsterClasses, TriggerWindowsLeaveOutTheirLowerEnd) {
    EnterArena();
    Enemy& monster = SpawnIdle(jelly);  // at (0, 5), of life 1000
    const struct {
        std::string_view low, high;
        float bound1, bound2;
        float heroY;
        int64_t life;
        bool ready;
    } cases[] = {
        {"rangeMin", "rangeMax", 0, 4, 3, 1000, true},      // squared distance 4
        {"rangeMin", "rangeMax", 0, 4, 2.9f, 1000, false},  // 4.41
        {"rangeMin", "rangeMax", 0, 4, 5, 1000, false},     // 0
        {"rangeMin", "rangeMax", -1, 4, 0, 1000, true},     // an unset window holds
        {"hpMin", "hpMax", 0.5f, 1, 0, 1000, true},        {"hpMin", "hpMax", 0.5f, 1, 0, 500, false},
        {"hpMin", "hpMax", 0.5f, 1, 0, 501, true},         {"hpMin", "hpMax", 0.5f, 0, 0, 1, true},
    };
    // A window holds for values above its lower end and up to its upper end: squared distance 4
    // passes 0 to 4, while 0 does not, and of 1000 life 501 passes a lower end of 0.5 and 500 does
    // not. The last case shows that an upper end of 0 sets no limit either, as life 1 passes.
    for (const auto& [low, high, bound1, bound2, heroY, life, ready] : cases) {
        SkillGroupData record;
        // Each case starts from a fresh copy of the defaults and sets just two keys, so the other
        // windows stay unset and cannot decide the result.
        record.triggerParam = std::make_shared<ParamMap>(TriggerParam::Defaults());
        record.triggerParam->Set(low, bound1);
        record.triggerParam->Set(high, bound2);
        PlaceHero({0, heroY});
        monster.SetLife(life);
        EXPECT_EQ(SkillGroup(record, monster).IsActiveTrigger(), ready) << low << " " << bound1 << " " << heroY;
    }
}

TEST_F(MonsterClasses, AMonsterThatReachesTheEndOfItsRouteLeavesInItsDeathPose) {
    EnterArena();
    SetSkillGroups(jelly, "[" + GroupJson(99, "", SkillJson(ESkillType::NormalMove, 0, 99)) + "]");
    // The spawn data takes the address of this record. Being static, it stays valid beyond this
    // body, while the fixture takes the field down.
    static const LevelProcessConfigData wave{.startHpRatio = 1, .endHpRatio = 1, .dmgRatio = 1, .speedRatio = 1};
    const MonsterConfigData& row = Require(Entities().GetMonster(jelly), "row");
    const LevelGroupConfigData* noGroup = nullptr;
    Enemy& walker = Entities().Create<Enemy>(row.path, Vector3(0, 5, 0), nullptr,
                                             {&wave, noGroup, &row, MoveType::Vertial, Vector2(0, 4), false, false});
    ASSERT_TRUE(RunUntil([&] { return walker.Destroyed(); }, 3));
    // The walker is still read after its destruction. That works because a destroyed monster's
    // object is kept for the next spawn, as the following test shows by comparing addresses.
    EXPECT_EQ(walker.death, DeathReason::Suicide);
    EXPECT_LT(Distance(walker.Position(), Vector3(0, 4, 0)), 0.1f);
    EXPECT_EQ(walker.animator->CurrentClip()->name, "die");
}

TEST_F(MonsterClasses, AChargerThatDiesWhileAimingComesBackWithoutItsBar) {
    EnterArena();
    // Aiming takes 5 s, so the kill at 0.5 s falls well inside it, with the bar on show.
    const std::string charge = SkillJson(ESkillType::Rush, 0, 9,
                                         R"("castTime": 5, "rushTime": 1, "barShow": 1, )"
                                         R"("warnBarSpeed": 10, "warnBarLength": 12)");
    Enemy& charger = SpawnWith(kingJelly, {GroupJson(9, "", charge)});
    Node& bar = charger.GetNode().Get("warnBar");
    RunFor(0.5f);
    ASSERT_TRUE(bar.ActiveSelf());
    // The reference turns empty when this use of the object ends, while the plain address stays
    // the same. Waiting for it makes sure that the next spawn can get the same object.
    const EntityRef<Enemy> firstUse = &charger;
    Kill(charger);
    EXPECT_FALSE(bar.ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !firstUse; }));

    const Enemy& again = SpawnIdle(kingJelly);
    ASSERT_EQ(&again, &charger);
    // Half a second gives anything still scheduled by the first use the time to bring the bar
    // back.
    RunFor(0.5f);
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(MonsterClasses, AnInterruptingSkillPausesTheWalkListedBeforeIt) {
    EnterArena();
    const std::string walk = SkillJson(ESkillType::NormalMove, 0, 9, R"("moveRatio": 0.5)");
    const std::string shot = SkillJson(ESkillType::Barrage, 1, 2, R"("barrageId": 1, "interruptSkill": 1)");
    const Enemy& paused = SpawnWith(jelly, {GroupJson(9, "", walk + "," + shot)}, {0, 6});
    const Enemy& unpaused = SpawnWith(kingJelly, {GroupJson(9, "", shot + "," + walk)}, {0, -6});
    RunFor(3);
    // The shot lasts from 1 to 2 s, so the first monster walks 2 of the 3 s. The other one lists
    // its walk after the shot and walks all 3 s, up from -6 toward the hero.
    EXPECT_NEAR(paused.Position().y, 6 - 2 * 0.5f * paused.Speed(), 0.06f);
    EXPECT_NEAR(unpaused.Position().y, -6 + 3 * 0.5f * unpaused.Speed(), 0.06f);
}

TEST_F(MonsterClasses, AFleeingMonsterTurnsAtTheWallAndAWanderingOneKeepsClearOfIt) {
    EnterArena();
    const Enemy& fleeing =
        SpawnWith(jelly, {GroupJson(99, "", SkillJson(ESkillType::EscapeMove, 0, 99, R"("rushTime": 50)"))}, {4, 1});
    const Enemy& wandering =
        SpawnWith(kingJelly,
                  {GroupJson(99, "", SkillJson(ESkillType::RandomMove, 0, 99, R"("disInterval": 3, "moveRatio": 3)"))});
    RunFor(1);
    EXPECT_GT(fleeing.Position().x, 4.5f);
    RunFor(2);
    // (0.7, 0.7) has a length of 0.99, so -0.99 is the least this product can be. The bound of
    // -0.95 allows about 16 degrees to either side of the diagonal.
    EXPECT_LT(Dot(Normalized(fleeing.movePrefer), Vector2(0.7f, 0.7f)), -0.95f);  // toward the lower left corner
    float walked = 0;
    for (Vector3 last = wandering.Position(); walked < 60; last = wandering.Position()) {
        RunFor(0.25f);
        // Without this limit a monster that stood still would keep the loop going, since the loop
        // counts distance and not time.
        ASSERT_LT(Clock::Time(), 90);
        walked += Distance(last, wandering.Position());
        ASSERT_LT(std::abs(wandering.Position().x), 6.2f);
    }
}

// Every draw is fixed to one share. On each axis the side is chosen by its share of the room, and the point is drawn
// on it; the arena is 7.1 by 10.8 to either side, less a margin of 1, and the target lies at least 1 away.
TEST_F(MonsterClasses, AWanderingMonsterChoosesEachSideByItsShareOfTheRoom) {
    // In the first case x is -6.1 + 0.25 * 11.1 = -3.325 and y is -9.8 + 0.25 * 8.8 = -7.6. In the
    // third the left side has a share of 2.1 / 10.2 = 0.21, less than the draw of 0.5, so x falls
    // on the right: -2 + 0.5 * 8.1 = 2.05.
    const struct {
        Vector2 place;
        float share;
        Vector2 target;
    } cases[] = {
        {{6, 0}, 0.25f, {-3.325f, -7.6f}},    // x: only the left [-6.1, 5]; y: [-9.8, -1] wins at a share of a half
        {{0, 0}, 0.75f, {4.825f, 7.6f}},      // both right and up: [1, 6.1], [1, 9.8]
        {{-3, 9.5f}, 0.5f, {2.05f, -0.65f}},  // x: the left [-6.1, -4] holds 2.1 of 10.2; y: only [-9.8, 8.5]
    };
    EnterArena();
    for (const auto& [place, share, target] : cases) {
        Random::Shared().Script(std::vector(1000, share));
        const Enemy& wandering = SpawnWith(
            kingJelly, {GroupJson(99, "", SkillJson(ESkillType::RandomMove, 0, 99, R"("disInterval": 1)"))}, place);
        Step();
        // An empty script drops the fixed draws that are left over, so they do not reach into the
        // next case.
        Random::Shared().Script({});
        // The walk gets a jitter of 0.01 times a share, at 2 pi times a share.
        const Vector2 jitter = 0.01f * share * Vector2(std::cos(2 * pi * share), std::sin(2 * pi * share));
        const Vector2 expected = wandering.MoveSpeed() * Normalized(target - place) + jitter;
        EXPECT_NEAR(wandering.movePrefer.x, expected.x, 0.001f) << place.x << ", " << place.y;
        EXPECT_NEAR(wandering.movePrefer.y, expected.y, 0.001f) << place.x << ", " << place.y;
        Entities().ClearAll(true, false);
    }
}

TEST_F(MonsterClasses, TheWarningBarLiesOnTheGroundAlongTheDashAndGoesWithItsMonster) {
    EnterArena();
    Enemy& charger = SpawnIdle(kingJelly);
    Node& bar = charger.GetNode().Get("warnBar");
    charger.ShowWarnBar(true, {-0.6f, -0.8f, 0}, 5, 0);
    EXPECT_EQ(bar.GetComponent<SpriteRenderer>().Size(), Vector2(5, 1.04f));
    // The monster stands at (0, 5), and 5 along (-0.6, -0.8) leads to (-3, 1). The far end of the
    // bar must lie there, whatever turns and scales the nodes above it bring in.
    EXPECT_LT(Distance(bar.TransformPoint({5, 0, 0}), Vector3(-3, 1, 0)), 1e-3f);
    Kill(charger);
    EXPECT_FALSE(bar.ActiveSelf());
    // A walk asked for after the death must not replace the death pose.
    charger.PlayWalk(1.0f);
    EXPECT_EQ(charger.animator->CurrentClip()->name, "die");
}

TEST_F(MonsterClasses, TheWarningBarTurnsFromTheWayItsChargerFaces) {
    struct Case {
        float facing;  // the x of the charger's own scale
        Vector3 dash;
        float width;
        float angle;
    };
    // A parent with a scale of -1 mirrors x. A dash to the right then needs a local angle of 180
    // degrees, while up and down keep 90 and -90. The cases share one charger, so each call has to
    // replace the angle and width of the one before.
    const Case cases[]{
        {1, {0, -1, 0}, 3, -90},
        {-1, {1, 0, 0}, 3, 180},
        {-1, {0, -1, 0}, 3, -90},
        {-1, {0, 1, 0}, 0, 90},
    };
    EnterArena();
    Enemy& charger = SpawnIdle(kingJelly);
    Node& bar = charger.GetNode().Get("warnBar");
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("facing {} towards ({}, {})", c.facing, c.dash.x, c.dash.y));
        charger.GetNode().SetLocalScale({c.facing, 1, 1});
        charger.ShowWarnBar(true, c.dash, c.width, 7);
        EXPECT_NEAR(bar.LocalEuler().z, c.angle, 1e-3f);
        EXPECT_EQ(bar.GetComponent<SpriteRenderer>().Size(), Vector2(c.width, 1.04f));
    }
    charger.ShowWarnBar(false, {1, 0, 0}, 3, 0);
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(MonsterClasses, ABossThatDiesCancelsWhatItsHooksHadScheduled) {
    EnterArena();
    Enemy& shroom = SpawnIdle(elderShroom);
    Enemy& shark = SpawnIdle(sandShark);
    shroom.ShowAreaHurtSkill(3, 1);
    shark.PlayAddHp(20, 1);
    // Both effects were due 1 s after their hooks. The kill comes at 0.5 s, and the checks at 1.5
    // s would find whatever still went off.
    RunFor(0.5f);
    Kill(shroom);
    Kill(shark);
    EXPECT_EQ(ClipOf(shroom), "die");
    RunFor(1);
    EXPECT_FALSE(shroom.GetNode().Get("scaleNode/areaHurtAni").ActiveSelf());
    EXPECT_FALSE(shark.GetNode().Get("scaleNode/hpAni").ActiveSelf());
    EXPECT_EQ(ClipOf(shark), "die");
}

TEST_F(MonsterClasses, EachAnimatorMonsterAnswersItsHooksWithItsOwnStates) {
    struct Case {
        int monsterId;
        std::function<void(Enemy&)> hooks;
        std::string state;
        float speed;
    };
    // The hooks of a case run in order within one frame, so the last state that is allowed to take
    // over shows. For the cheese a walk during the speed area is ignored, and switching the area
    // off leads to the walk state.
    const Case cases[]{
        {cheese, [](Enemy& m) { m.PlayAddSpeedArea(true), m.PlayWalk(1.0f); }, "naiyouzhishi_skill", 1},
        {cheese, [](Enemy& m) { m.PlayAddSpeedArea(true), m.PlayWalk(1.0f), m.PlayAddSpeedArea(false); },
         "naiyouzhishi_walk", 1},
        {sandwich, [](Enemy& m) { m.PlayWalk(1.0f); }, "jiaxin_die", 1},
        {toyHound, [](Enemy& m) { m.ShowEnergyStorage(true); }, "dog_run", 0},
        {toyHound, [](Enemy& m) { m.ShowEnergyStorage(true), m.ShowRush(true), m.ShowRush(false); }, "dog_skill", 1},
        {blaze, [](Enemy& m) { m.ShowRush(true); }, "jingyingguai_chongcixunhuan", 3},
        {blaze, [](Enemy& m) { m.ShowRush(true), m.ShowRest(true); }, "jingyingguai_jieshu", 1},
        {glacier, [](Enemy& m) { m.PlayWalk(1.0f); }, "bingxueditu_jingyingguai_dile", 1},
        {glacier, [](Enemy& m) { m.PlayWalk(1.0f), m.PlayBarrage(1, 2); }, "bingxueditu_jingyingguai_attack", 1},
    };
    EnterArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Enemy& monster = SpawnIdle(c.monsterId);
        c.hooks(monster);
        Step();
        EXPECT_EQ(monster.animator->CurrentClip()->name, c.state);
        // The hound's energy pose is the run state held at speed 0, and the rush of the blaze
        // plays at 3. The pose that follows has to set the speed back to 1, or it would freeze or
        // race.
        EXPECT_EQ(monster.animator->Speed(), c.speed);
    }
}

TEST_F(MonsterClasses, OnlyTheBurstingMonstersSetOffTheirDeathGroupFromTheirDeathState) {
    EnterArena();
    const std::string pool =
        SkillJson(ESkillType::Duwu, 0, 1, R"("reduceSpeed": 0.5, "barrageSize": 2, "liftTime": 9)");
    // Symbol 999 marks the group that belongs to the death. It is set beside an idle group for all
    // three monsters, so a difference in the result comes from their classes.
    const std::string atDeath = fmt::format(
        R"({{"timeAxis": 1, "triggerParam": {{"weight": 1, "stage": 0, "symbol": 999}}, "skillList": [{}]}})", pool);
    for (const auto& [monsterId, bursts] : {std::pair{stickyShroom, true}, {sandwich, true}, {jelly, false}}) {
        SCOPED_TRACE(monsterId);
        Entities().ClearAll(true, false);
        Enemy& monster = SpawnWith(monsterId, {GroupJson(100, ""), atDeath});
        Kill(monster);
        // The length is read after the kill, so it is that of the death state. The pool lasts 9 s
        // and is still there when it is counted.
        RunFor(monster.animator->CurrentLength() + 0.1f);
        EXPECT_EQ(Living<ReduceSpeedArea>().size(), bursts ? 1u : 0u);
    }
}

TEST_F(MonsterClasses, EachBossAnswersItsHooksWithItsOwnClipsAtTheirTimes) {
    using Seconds = std::function<float(const Enemy&)>;
    const auto at = [](float seconds) -> Seconds { return [seconds](const Enemy&) { return seconds; }; };
    // Gives a moment relative to the end of a clip: a positive lead lies before the end and a
    // negative one after it. The length comes from the boss's own skeleton, so the boss must exist
    // before the time can be worked out.
    const auto after = [](std::string clip, float lead = 0) -> Seconds {
        return [clip, lead](const Enemy& boss) { return boss.sk->ClipLength(clip) - lead; };
    };
    struct Case {
        int monsterId;
        std::function<void(Enemy&)> hooks;
        Seconds seconds;
        std::string clip;
        std::string node = "";  // an effect node, which must then be shown or not
        bool shown = false;
    };
    const std::string laser = "scaleNode/body/laserAni";
    const std::string smoke = "scaleNode/smokeAni";
    const std::string blast = "scaleNode/areaHurtAni";
    // Pairs of cases enclose a moment of change. The smoke of oldPrickle comes 1 s before its clip
    // ends, so leads of 1.1 and 0.9 lie on either side. The middle clip of toyRex gives way 3 s
    // after the first one ends, which -2.9 and -3 enclose once the extra 0.05 s is added.
    const Case cases[]{
        {phoenix, [](Enemy& b) { b.PlayWalk(2.0f); }, at(0), "skill03"},
        {phoenix, [](Enemy& b) { b.PlayWalk(2.0f), b.PlayWalk(1.0f); }, at(0), "move"},
        {tinAce, [](Enemy& b) { b.PlayBarrage(1, 1.2f); }, at(0), "skill04"},
        {tinAce, [](Enemy& b) { b.PlayBarrage(1, 1.25f); }, at(0), "skill01"},
        // The cactus answers only the walk of the plain move skill, which passes no ratio.
        {oldPrickle, [](Enemy& b) { b.PlayBarrage(1, 1), b.PlayWalk(1.0f); }, at(0), "skill01"},
        {oldPrickle, [](Enemy& b) { b.PlayJump(true, 3, 1); }, after("skill03", 1.1f), "skill03", smoke, false},
        {oldPrickle, [](Enemy& b) { b.PlayJump(true, 3, 1); }, after("skill03", 0.9f), "skill03", smoke, true},
        {layerCake, [](Enemy& b) { b.PlayBigger(true, 6), b.PlayWalk(1.0f); }, at(0), "skill01_reay"},
        {sandShark, [](Enemy& b) { b.PlayBarrage(1, 5); }, after("skill01", 0.1f), "skill01"},
        {sandShark, [](Enemy& b) { b.PlayBarrage(1, 5); }, after("skill01"), "walk"},
        {sandShark, [](Enemy& b) { b.PlayJump(true, 3, 1); }, after("skill03", 0.1f), "skill03", smoke, false},
        {sandShark, [](Enemy& b) { b.PlayJump(true, 3, 1); }, after("skill03"), "skill03", smoke, true},
        {toyRex, [](Enemy& b) { b.PlayBarrage(2, 4); }, at(0), "skill01", laser, false},
        {toyRex, [](Enemy& b) { b.PlayBarrage(1, 4); }, at(0), "skill01_1", laser, true},
        {toyRex, [](Enemy& b) { b.PlayBarrage(1, 4); }, after("skill01_1"), "skill01_2", laser, true},
        {toyRex, [](Enemy& b) { b.PlayBarrage(1, 4); }, after("skill01_1", -2.9f), "skill01_2", laser, true},
        {toyRex, [](Enemy& b) { b.PlayBarrage(1, 4); }, after("skill01_1", -3), "skill01_3", laser, true},
        {toyRex, [](Enemy& b) { b.PlayBarrage(1, 4), b.PlayRing(true); }, at(0), "skill01", laser, false},
        {magmaShell, [](Enemy& b) { b.PlayBarrage(1, 4); }, at(0), "skill03_01_ready", laser, false},
        {magmaShell, [](Enemy& b) { b.PlayBarrage(1, 4); }, after("skill03_01_ready", -2.9f), "skill03_02_loop", laser,
         true},
        {magmaShell, [](Enemy& b) { b.PlayBarrage(1, 4); }, after("skill03_01_ready", -3), "skill03_03_end", laser,
         true},
        {elderShroom, [](Enemy& b) { b.ShowAreaHurtSkill(3, 1); }, at(0.9f), "skill02", blast, false},
        {elderShroom, [](Enemy& b) { b.ShowAreaHurtSkill(3, 1); }, at(1), "skill02", blast, true},
        {yeti, [](Enemy& b) { b.PlayJump(true, 3, 1); }, after("skill02", 0.4f), "skill02", smoke, false},
        {yeti, [](Enemy& b) { b.PlayJump(true, 3, 1); }, after("skill02", 0.2f), "skill02", smoke, true},
    };
    EnterArena();
    for (const Case& c : cases) {
        Enemy& boss = SpawnIdle(c.monsterId);
        SCOPED_TRACE(fmt::format("{} {} after {}", boss.GetNode().Name(), c.clip, c.seconds(boss)));
        c.hooks(boss);
        // The 0.05 s exceed one frame of 1/32 s, so a change due at the given moment has been
        // carried out when the clip is read.
        RunFor(c.seconds(boss) + 0.05f);
        EXPECT_EQ(ClipOf(boss), c.clip);
        // Cases that name no node test just the clip; shown then means nothing.
        if (!c.node.empty()) {
            EXPECT_EQ(boss.GetNode().Get(c.node).ActiveSelf(), c.shown);
        }
    }
}

TEST_F(MonsterClasses, BossSequencesKeepTheirTimes) {
    EnterArena();
    Enemy& pirate = SpawnIdle(captainCap);
    Enemy& iron = SpawnIdle(ironcap);
    Enemy& plane = SpawnIdle(tinAce);
    Enemy& shark = SpawnIdle(sandShark);
    pirate.PlayJump(true, 5, 1);
    iron.PlayBigger(true, 5);
    plane.PlayHover(true, 5);
    shark.SetLife(500);
    shark.PlayAddHp(20, 4);
    // Runs to a time counted from here, right after the hooks, and not from the step before. Each
    // run covers whole frames, so separate lengths would add up their rounding.
    const auto runTo = [&, start = Clock::Time()](float seconds) { RunFor(start + seconds - Clock::Time()); };

    runTo(2);
    // Neither the growing nor the hovering boss may fall into its walk clip while its sequence
    // runs.
    for (Enemy* boss : {&iron, &plane}) boss->PlayWalk(1.0f);
    EXPECT_FALSE(pirate.sk->GetNode().ActiveSelf());
    EXPECT_EQ(ClipOf(iron), "skill01_2");
    EXPECT_EQ(ClipOf(plane), "skill02_loop");
    runTo(3.9f);
    EXPECT_EQ(ClipOf(pirate), "skill01_up");
    EXPECT_EQ(shark.Life(), 500);
    // The jump lasts 5 s with 1 s for coming down, so the pirate is back in sight from 4 s on. The
    // shark gains 20 percent of its 1000 life at the same moment: 500 + 200 = 700.
    runTo(4.15f);
    EXPECT_TRUE(pirate.sk->GetNode().ActiveSelf());
    EXPECT_EQ(ClipOf(pirate), "skill01_down");
    EXPECT_EQ(ClipOf(plane), "skill02_end");
    EXPECT_TRUE(plane.GetNode().Get("scaleNode/smokeAni").ActiveSelf());
    EXPECT_EQ(shark.Life(), 700);
    // The last clip is timed to end at 5 s, so it starts its own length before that, and this
    // looks 0.1 s after the start. The clip has to be shorter than 0.95 s, or the moment would lie
    // before the previous check.
    runTo(5.1f - iron.sk->ClipLength("skill01_3"));
    EXPECT_EQ(ClipOf(iron), "skill01_3");
}

TEST_F(MonsterClasses, AnEscapeOutlastsEveryOtherPose) {
    EnterArena();
    Enemy& iron = SpawnIdle(ironcap);
    iron.PlayEscapeMove(true);
    iron.PlayWalk(1.0f);
    iron.PlayBarrage(1, 1);
    iron.ShowRush(true);
    iron.PlayHeadButt(true, 1, 1, 1, 1);
    RunFor(1);
    EXPECT_EQ(ClipOf(iron), "skill03_2");
    // The negative x scale mirrors the skeleton for the escape. The hooks called in between must
    // not have changed it or the clip.
    EXPECT_EQ(iron.sk->GetNode().LocalScale(), Vector3(-0.32f, 0.32f, 1));
    iron.PlayEscapeMove(false);
    EXPECT_EQ(ClipOf(iron), "walk");
}

TEST_F(MonsterClasses, ABrokenLaserEndsThePassAndALoopSoundEndsWithItsBoss) {
    EnterArena();
    const size_t music = ports.sound.loops.size();
    Enemy& pony = SpawnWith(rainbowPony, {GroupJson(50, ""), GroupJson(60, R"("stage": 1)")});
    Enemy& turtle = SpawnIdle(magmaShell);
    pony.PlayChaseLaser(true, 1, 10);
    turtle.PlayBarrage(1, 10);
    RunFor(2);
    EXPECT_EQ(ports.sound.loops.size(), music + 1);
    pony.PlayChaseLaser(false, 0, 0);
    // Breaking the beam does not end the group at once: the end clip plays first, and then the
    // next stage starts, long before the 50 s of the first group are over.
    EXPECT_EQ(pony.CurGroup()->stage, 0);
    RunFor(pony.sk->ClipLength("skill01_end") + 0.1f);
    EXPECT_EQ(pony.CurGroup()->stage, 1);

    Entities().ClearAll(true, false);
    Step();
    EXPECT_EQ(ports.sound.loops.size(), music);

    // Its pass ends of itself while the end clip plays, and no group is left to start.
    Enemy& spent = SpawnWith(rainbowPony, {GroupJson(0.1f, R"("maxActiveCnt": 1)")});
    // The group ends after 0.1 s and may not start again, so the end clip finishes when the
    // monster has no group. Finishing the pass must cope with that and leave the monster alive.
    spent.PlayChaseLaser(true, 1, 10);
    spent.PlayChaseLaser(false, 0, 0);
    RunFor(spent.sk->ClipLength("skill01_end") + 0.1f);
    EXPECT_EQ(spent.CurGroup(), nullptr);
    EXPECT_FALSE(spent.Destroyed());
}

// The beam breaks in the middle of a jump or a hover, which so never reaches its own end.
TEST_F(MonsterClasses, ABossWhoseLaserBreaksInTheAirComesDownWithinReach) {
    EnterArena();
    // The pistol serves as the probe: the boss keeps its 1000 life while it is in the air and must
    // lose some once it can be hit again.
    GiveWeapon(HeroSkill::Pistol);
    const std::string beam = SkillJson(ESkillType::ChaseLaser, 0, 8, R"("angleSpeed": 5)");
    for (const std::string& lift : {SkillJson(ESkillType::JumpMove, 0, 8, R"("jumpLockT": 1, "jumpDownT": 1)"),
                                    SkillJson(ESkillType::Hover, 0, 8)}) {
        SCOPED_TRACE(lift);
        PlaceHero({0, 0});
        Enemy& pony = SpawnWith(rainbowPony, {GroupJson(10, "", beam + ", " + lift), GroupJson(60, R"("stage": 1)")});
        RunFor(0.5f);
        PlaceHero({-6, 8});  // far out of the beam's turn
        RunFor(1.5f);
        ASSERT_FALSE(pony.Collision);
        // The beam breaks a little after 2 s, as the hero has outrun its turn of 5 degrees a
        // second. Stage 1 must follow within 3 s, although the lift was meant to last for 8 s and
        // the group for 10 s.
        ASSERT_TRUE(RunUntil([&] { return pony.CurGroup()->stage == 1; }, 3));
        EXPECT_EQ(pony.Life(), 1000);
        const Vector3 landing = pony.Position();
        RunFor(2);
        EXPECT_TRUE(pony.Collision);
        EXPECT_LT(pony.Life(), 1000);
        EXPECT_LT(Distance(pony.Position(), landing), 0.01f);  // nor does it sail on at the speed of its leap
        Entities().ClearAll(true, false);
        // The boss reference is reset by hand, so the next round starts without the boss of this
        // one.
        Entities().nowBoss = nullptr;
    }
}

/// Takes the monsters of one kind, by turns, through all their skills, their death and a second use.
class EveryMonster : public BattleFixture, public testing::WithParamInterface<std::pair<MonsterType, size_t>> {
protected:
    static std::set<int> KindsOfSkill(int monsterId) {
        std::set<int> kinds;
        for (const auto& group : *AppContext::Data().GetMonsterSkillGroups(monsterId)) {
            // Skills of a death group do not run during life, so waiting to see them would use up
            // the whole time limit.
            if (group->Trigger().Int(TriggerParam::symbol) == 999) continue;
            for (const auto& skill : group->Skills()) kinds.insert(skill->id);
        }
        return kinds;
    }

    /// Which nodes are shown, and how large.
    static std::string Looks(const Node& node) {
        // A hidden node leaves out its children as well. The sign of the scale is dropped, since a
        // monster may face either way. A node a at scale -1 with a shown child b at 0.5 gives
        // "a*1.00(b*0.50())".
        if (!node.ActiveSelf()) return {};
        std::string looks = fmt::format("{}*{:.2f}(", node.Name(), std::abs(node.LocalScale().x));
        // What lies under an animator or a skeleton is its clip's to move.
        if (!node.FindComponent<ClipPlayer>()) {
            for (const Node* child : node.Children()) looks += Looks(*child);
        }
        return looks + ")";
    }

    static bool FieldIsQuiet() {
        // Two things can outlast a monster: entities that end by themselves, and shooters with
        // bullets still to fire. Both must be gone before leftovers are counted.
        return std::ranges::none_of(Living<Entity>(), &Entity::AutoKill) && GameContext::Barrage().Shooters().empty();
    }

    /// RunUntil, with the hero's life made up in every frame.
    bool Endure(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                Hero().HpTest(false);
                return done();
            },
            seconds);
    }

    void Try(int monsterId) {
        const size_t loops = ports.sound.loops.size();
        PlaceHero({0, 0});
        Enemy& monster = SpawnMonster(monsterId, {1, 4}, 1000);
        const EntityRef<Enemy> firstUse = &monster;
        // Looks and size are taken before the first skill can change them, as the measure for the
        // second use of the same object.
        const std::string looks = Looks(monster.GetNode());
        const float size = monster.Size();

        // At 0.3 of its life the monster can also start groups that wait for it to be hurt.
        monster.SetLife(300);
        std::set<int> unseen = KindsOfSkill(monsterId);
        EXPECT_TRUE(Endure(
            [&] {
                // The check runs in each frame, so a skill that is active for just a short time is
                // not missed. A monster without a group fails here instead of waiting out the 200
                // s.
                for (const auto& skill : Require(monster.CurGroup(), "group").Skills()) {
                    if (skill->state == ESkillState::Active) unseen.erase(skill->skillId);
                }
                return unseen.empty();
            },
            200));
        RunFor(0.9f);
        Kill(monster);  // in the middle of its last skill
        // The object must be free again and the field quiet. Otherwise the next spawn could get
        // another object, or a hazard that is still at work would count as a leftover.
        ASSERT_TRUE(Endure([&] { return !firstUse && FieldIsQuiet(); }, 30));
        Entities().ClearAll(true, false);  // its drops
        RunFor(1);
        // A tween or a loop that still runs here belongs to the dead monster and would act on its
        // object in the next use.
        EXPECT_EQ(engine.GetTweens().Count(), 0u);
        EXPECT_EQ(ports.sound.loops.size(), loops);

        const Enemy& again = SpawnMonster(monsterId, {1, 4}, 1000);
        EXPECT_EQ(&again, &monster);
        EXPECT_EQ(Looks(again.GetNode()), looks);
        EXPECT_EQ(again.Size(), size);
        EXPECT_TRUE(again.IsFull() && again.Collision);
        Entities().ClearAll(true, false);
        Entities().nowBoss = nullptr;
    }
};

TEST_P(EveryMonster, RunsItsSkillsDiesAndComesBackClean) {
    const auto [type, classes] = GetParam();
    constexpr int level = arenaLevel + 1;
    // Coarser frames than in the tests above, as each of the many monsters may take up to 200 s of
    // game time.
    frameSeconds = 0.05f;
    AddLevel(level);
    for (int wave = 1; wave <= 20; ++wave) AddBossGroup(level, wave, 1'000'000 + wave);  // so that no death wins
    EnterLevel(level);
    // Without skills the hero does not shoot, so the monster lives until the test kills it.
    Hero().UnloadAllSkill();

    std::set<std::string> templates;
    for (const MonsterConfigData& row : AppContext::Config().GetMonsterCfgs()) {
        // The insert stands last on purpose: it runs just for rows of the wanted type below the
        // dummies, and it fails for a path already tried. Thus each template is tried once, with
        // the first monster that uses it.
        if (row.monsterType != type || row.monsterID >= dummyMonster || !templates.insert(row.path).second) continue;
        SCOPED_TRACE(row.path);
        Try(row.monsterID);
    }
    // Guards against a pass that tried nothing: the number of templates must match the one given
    // for the type, so new sample monsters with a path of their own need a new count below.
    EXPECT_EQ(templates.size(), classes);
}

// The numbers are the distinct paths of each type. The name function yields letters and digits, as
// GoogleTest requires for the names of parameterized tests.
INSTANTIATE_TEST_SUITE_P(Classes, EveryMonster,
                         testing::Values(std::pair(MonsterType::Common, 28), std::pair(MonsterType::Elite, 5),
                                         std::pair(MonsterType::Boss, 16)),
                         [](const auto& test) { return fmt::format("OfType{}", EnumValue(test.param.first)); });

}  // namespace
}  // namespace horde
