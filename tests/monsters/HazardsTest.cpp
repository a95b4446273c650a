// The hazard skills and what they put on the field, as the hero feels them.
#include "battle/enemy/MoveEnemy.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/GameConfig.h"
#include "monsters/SkillFixture.h"
#include "monsters/hazards/AreaHurt.h"
#include "monsters/hazards/AroundDuwu.h"
#include "monsters/hazards/EnemyFire.h"
#include "monsters/hazards/EnemyLaser.h"
#include "monsters/hazards/EnemyMine.h"
#include "monsters/hazards/EnemyRing.h"
#include "monsters/hazards/EnemyWaveBullet.h"
#include "monsters/hazards/FallingHazard.h"
#include "monsters/hazards/GroundPool.h"
#include "monsters/hazards/HeadButt.h"
#include "monsters/skills/SkillGroup.h"

namespace horde {
namespace {

/// Notes the hooks that its skills call.
class Caster final : public MoveEnemy {
public:
    // These overrides note one word and the arguments in call order, so a test can compare the
    // whole list at once. A float without a fraction prints as a bare number, which gives entries
    // such as "area 4 3".
    void ShowAreaHurtSkill(float effect, float warn) override { Note(fmt::format("area {} {}", effect, warn)); }
    void PlayRandomHurt(int type) override { Note(fmt::format("rain {}", type)); }
    void PlayRing(bool isShow) override { Note(fmt::format("ring {}", isShow)); }
    void PlayBarrage(int type, float duration) override { Note(fmt::format("wave {} {}", type, duration)); }
    void PlayChaseLaser(bool isShow, int, float time) override { Note(fmt::format("laser {} {}", isShow, time)); }
    Vector3 GetLaserPos() const override { return Position() + Vector3(0, -1, -1); }

    void PlayHeadButt(bool isShow, float size, float speed, float rate, float seconds) override {
        Note(fmt::format("head {}", isShow));
        if (isShow) GameContext::Entity().CreateHeadButt(Position())->InitParam(*this, size, speed, rate, seconds);
    }

    // The skill of a death group fires as soon as dying starts, and the callback follows 0.2 s
    // later. A killed caster therefore stays on the field for some frames before its object can be
    // used again.
    void RealPlayDie(Callback callback) override {
        if (_dieGroup) _dieGroup->Skills().at(0)->OnDieTrigger();
        Delay(0.2f, std::move(callback));
    }

    // Tests change the attack while a hazard is under way, to tell hazards that read it when they
    // hit from those that took it at their start.
    void SetAttack(float value) { _attack = value; }

    Hooks hooks;

private:
    void Note(std::string hook) { hooks.push_back(std::move(hook)); }
};

HORDE_COMPONENT(Caster);

struct HitTaken {
    float time;
    int64_t damage;
};

class Hazards : public SkillFixture<Caster> {
protected:
    // The tests count on this attack of 10: with the default hitRate of 1 a hit costs 10 life.
    Hazards() : SkillFixture("Caster", 10) {}

    /// One pass of one skill, whose window opens at once.
    Caster& Cast(ESkillType kind, float window, ParamMap params) {
        if (!params.Find("hitRate")) params.Set("hitRate", 1);
        return Perform(1000, {Does(kind, 0, window, std::move(params))});
    }

    /// The hero is healed after each hit. It takes at most four a second.
    std::vector<HitTaken> HitsDuring(float seconds) {
        // Life is compared with its value at the start, and restoring it after a hit keeps that
        // base and the hero alive. Frames count from 1, so a hit in the first frame is timed at
        // one frame. Several hits in one frame would make a single entry with their sum.
        std::vector<HitTaken> hits;
        const int64_t life = Hero().Life();
        for (int frame = 1; frame <= RoundToInt(seconds / frameSeconds); ++frame) {
            Step();
            if (Hero().Life() == life) continue;
            hits.push_back({static_cast<float>(frame) * frameSeconds, life - Hero().Life()});
            Hero().SetLife(life);
        }
        return hits;
    }

    // Times count from this call, not from the cast. A wrong number of hits ends this helper but
    // not the calling test, since ASSERT_EQ returns just from the function it stands in.
    void ExpectHits(float seconds, const std::vector<float>& times, int damage) {
        const std::vector<HitTaken> hits = HitsDuring(seconds);
        ASSERT_EQ(hits.size(), times.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_NEAR(hits[i].time, times[i], 0.08f);
            EXPECT_EQ(hits[i].damage, damage);
        }
    }

    bool HurtsAt(Vector2 place) {
        // 0.3 s is longer than the quarter second that must pass between two hits, so an earlier
        // hit cannot hide this one. Every call also moves the clock on by 0.3 s, which the callers
        // have to count in.
        PlaceHero(place);
        return !HitsDuring(0.3f).empty();
    }

    template <class T>
    static T& Only() {
        if (Living<T>().size() != 1) Fail("{} of {}", Living<T>().size(), TypeName(typeid(T)));
        return *Living<T>()[0];
    }

    /// Enough of them for one frame, in which others draw too.
    static void FixNextDraws(float share) { Random::Shared().Script(std::vector(16, share)); }

    /// One piece of a rain, a frame old.
    Hazard& Rain(float iconId) {
        ClearField();
        Cast(ESkillType::RandomHurt, 1, {{"iconId", iconId}, {"icicleCount", 1}, {"warnSize1", 2}, {"liftTime", 4}});
        // The draws are fixed right before the frame that places the piece, so each call gives the
        // same place. The icicle test relies on this when it walks to the first place again after
        // a second rain.
        FixNextDraws(0.25f);  // far from hero and monster
        Step();
        return Only<Hazard>();
    }

    static void LayPool(Vector2 place, float iconId, float seconds = 10) {
        // Attack 10 at a rate of 0.75 gives 7.5, which the pools cut to 7.
        const ParamMap p{{"iconId", iconId}, {"barrageSize", 2}, {"liftTime", seconds}, {"hideTime", 0.5f},
                         {"hitInterval", 1}, {"hitRate", 0.75f}, {"reduceSpeed", 0.5f}};
        Entities().Create<GroundPool>(iconId == 3 ? "ReduceSpeedArea" : "Duwu", {place, 0}).InitParam(10, p);
    }

    static void ClearField() {
        Entities().ClearAll(true, false);
        PlaceHero({5, 0});
    }

    static std::string ClipOf(const Entity& entity, std::string_view path) {
        const Animator& animator = entity.GetNode().Get(path).GetComponent<Animator>();
        return animator.CurrentClip() ? animator.CurrentClip()->name : "";
    }
};

TEST_F(Hazards, ACircleGrowsAsAWarningAndThenHurtsOnceWithThePresentAttack) {
    PlaceHero({2.9f, 0});
    Caster& monster =
        Cast(ESkillType::AreaHurt, 4,
             {{"warnSize1", 2}, {"warnSize2", 6}, {"warnTime", 3}, {"hitRate", 0.55f}, {"playAni", 0.5f}});
    // After half of the 3 s warning the drawn size is halfway from 2 to 6, which is 4. The hero
    // stands within the final radius of 3 and is not hurt yet.
    ExpectHits(1.5f, {}, 0);
    EXPECT_NEAR(Only<AreaHurt>().GetNode().Get("imgArea").LocalScale().x, 4, 0.01f);
    EXPECT_EQ(monster.hooks.back(), "area 4 3");
    monster.SetAttack(21);
    // The warning ends 1.5 s later. The damage is 0.55 * 21 = 11.55, cut to 11; the attack at the
    // time of the cast would have given 5.
    ExpectHits(2.6f, {1.5f}, 11);
    EXPECT_TRUE(Living<AreaHurt>().empty());
}

TEST_F(Hazards, ACircleIsDrawnBetweenItsTwoSizesWhateverItsWarningTime) {
    struct Case {
        float warnTime;
        float warnSize1;
        float warnSize2;
        float drawn;  // after its first frames
    };
    // Without a warning it is drawn full at once; a negative one shrinks it toward its first size.
    const Case cases[]{{0, 2, 6, 6}, {-1, 2, 6, 2}, {-1, 6, 2, 2}, {3, 6, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("warning {} from {} to {}", c.warnTime, c.warnSize1, c.warnSize2));
        ClearField();
        Cast(ESkillType::AreaHurt, 2,
             {{"warnSize1", c.warnSize1}, {"warnSize2", c.warnSize2}, {"warnTime", c.warnTime}});
        Step(3);
        const AreaHurt& circle = Only<AreaHurt>();
        // In the last case the first size exceeds the second, and the circle is drawn at 2 at once
        // instead of shrinking from 6. Its own size is half of warnSize2 in each case, whatever is
        // drawn.
        EXPECT_FLOAT_EQ(circle.GetNode().Get("imgArea").LocalScale().x, c.drawn);
        EXPECT_FLOAT_EQ(circle.Size(), c.warnSize2 / 2);
    }
}

TEST_F(Hazards, ACircleFollowsTheHeroOnlyUntilItsTime) {
    // With both follow flags set the hero wins over the monster. At 0.3 s he goes to y = 3 and the
    // circle comes along; at 0.6 s, past endFollowTime, he goes to 6 and it stays behind.
    Cast(ESkillType::AreaHurt, 2,
         {{"warnSize2", 2}, {"warnTime", 1}, {"followPlayer", 1}, {"followMonster", 1}, {"endFollowTime", 0.5f}});
    RunFor(0.3f);
    PlaceHero({5, 3});
    RunFor(0.3f);
    PlaceHero({5, 6});
    ExpectHits(1, {}, 0);
    EXPECT_NEAR(Only<AreaHurt>().Position().y, 3, 0.01f);
}

TEST_F(Hazards, AHazardKeepsThePlaceAndAttackOfAMonsterWhoseObjectIsReused) {
    Caster& monster =
        Cast(ESkillType::AreaHurt, 3, {{"warnSize2", 3}, {"warnTime", 2}, {"followMonster", 1}, {"playAni", 1}});
    Step();
    Place(monster, {4, 0});
    Step(2);
    monster.hooks.clear();
    Kill(monster);  // it takes a while to die, and the circle goes on warning meanwhile
    Step(3);
    EXPECT_EQ(monster.hooks, Hooks{});
    RunFor(0.95f);

    SetSkillGroups(performerId, "[]");
    ASSERT_EQ(&SpawnMonster(performerId, {-5, -5}), &monster);
    monster.SetAttack(30);
    // The hit lands near (4, 0), where the first use stood, and costs 10 from the old attack, not
    // 30. The object's new use stands far off and gets no hook call.
    ExpectHits(1.5f, {0.95f}, 10);
    EXPECT_EQ(monster.hooks, Hooks{});
}

TEST_F(Hazards, ARainDropsItsCountOnScheduleAndPausesEarlierSkills) {
    const Caster& monster = Perform(
        10,
        {Does(ESkillType::Mine, 1, 4, {{"callInterval", 1}, {"liftTime", 9}}),
         Does(ESkillType::RandomHurt, 0.5f, 5,
              {{"iconId", 4}, {"icicleCount", 3}, {"icicleInterval", 1}, {"icicleInterval2", 1}, {"liftTime", 9}})});
    RunFor(0.4f);
    // The checks fall at 1.4, 2.4, 3.4, 4.4 and 5.4 s. The rain starts at 0.5 s and drops pieces
    // at about 1.5, 2.5 and 3.5 s; their long liftTime keeps them there to be counted.
    for (const size_t count : {0, 1, 2, 3, 3}) {
        RunFor(1);
        EXPECT_EQ(Living<BossGold>().size(), count);
    }
    EXPECT_EQ(monster.hooks, Hooks{"rain 1"});
    // The mines were due from 1 s on, but the rain, listed after them, holds them up from 0.5 s.
    EXPECT_TRUE(Living<EnemyMine>().empty());
}

TEST_F(Hazards, EachFallingPieceHurtsOnceAndOnlyInItsWindow) {
    struct Case {
        float iconId;
        float arrival;  // of the hero
        std::vector<float> hitsAfterArrival;
    };
    // Hits are timed from the hero's arrival. Kind 3 hurts even a hero who comes at 3.3 s, and at
    // once, while kinds 1 and 2 are harmless soon after they strike.
    const Case cases[]{{1, 0, {1.5f}}, {1, 1.7f, {}},     {2, 0, {1.25f}}, {2, 1.5f, {}},
                       {3, 0, {1.3f}}, {3, 3.3f, {0.0f}}, {4, 0, {1.3f}},  {4, 4.1f, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} at {}", c.iconId, c.arrival));
        const Vector3 place = Rain(c.iconId).Position();
        RunFor(c.arrival);
        PlaceHero(Vector2(place) + Vector2(0.95f, 0));
        ExpectHits(4.2f - c.arrival, c.hitsAfterArrival, 10);
        EXPECT_TRUE(Living<Hazard>().empty());
    }
}

TEST_F(Hazards, AnIcicleStandsInTheWayUntilAMonsterBreaksItOrTheFieldIsCleared) {
    const auto walkInto = [&](Vector2 place) {
        PlaceHero(place - Vector2(1.5f, 0));
        Steer({1, 0});
        RunFor(0.8f);
        Steer({});
        return Hero().Position().x > place.x;
    };
    const Vector2 place(Rain(1).Position());
    RunFor(1.7f);
    EXPECT_FALSE(walkInto(place));
    Enemy& breaker = SpawnDummy(place + Vector2(0, 1));
    Step(2);
    EXPECT_TRUE(Living<BossIcicle>().empty());
    Place(breaker, {5, 5});
    EXPECT_TRUE(walkInto(place));

    Rain(1);
    RunFor(1.7f);
    ClearField();
    EXPECT_TRUE(walkInto(place));
}

TEST_F(Hazards, ABlobFliesToALandingInsideTheArenaAndLeavesItsPool) {
    for (const float iconId : {1, 2, 3, 4}) {
        ClearField();
        Cast(ESkillType::PlayerAroundHurt, 1,
             {{"iconId", iconId}, {"icicleCount", 1}, {"disInterval", 3}, {"flySpeed", 4}, {"liftTime", 5}});
        FixNextDraws(1);
        // Draws of 1 aim 3 to the right of and 3 above the hero at (5, 0). As x = 8 lies beyond
        // the border, it is cut to -MinX. The flight from the origin takes its length divided by
        // the flySpeed of 4.
        const Vector3 landing(-GameConfig::MinX, 3, 0);
        RunFor(Length(landing) / 4 - 0.05f);
        EXPECT_LT(Distance(Only<AroundDuwu>().Position(), landing), 0.01f);
        RunFor(0.1f);
        EXPECT_TRUE(Living<AroundDuwu>().empty());
        EXPECT_EQ(Living<Duwu>().size(), iconId <= 2);
        EXPECT_EQ(Living<ReduceSpeedArea>().size(), iconId == 3);
    }
}

TEST_F(Hazards, ATrailDropsOnePoolForEachDistanceWalkedAndOneAtDeath) {
    Caster& monster = Cast(ESkillType::Duwu, 5, {{"iconId", 1}, {"disInterval", 1}, {"liftTime", 9}});
    RunFor(0.5f);
    // The distance counts anew from each drop: 1.2 is over 1 and drops a pool, 3.7 is 2.5 further
    // and still drops one, not two, and 4.3 is just 0.6 further.
    for (const auto& [y, count] : {std::pair{0.6f, 0u}, {1.2f, 1u}, {3.7f, 2u}, {4.3f, 2u}}) {
        Place(monster, {0, y});
        Step(2);
        EXPECT_EQ(Living<Duwu>().size(), count) << y;
    }
    for (const float factor : {1.0f, 0.5f}) {
        ClearField();
        Kill(Perform(1, {Does(ESkillType::Duwu, 0, 1, {{"reduceSpeed", factor}, {"liftTime", 9}})}, atDeath));
        RunFor(0.5f);
        EXPECT_EQ(Living<Duwu>().size(), factor == 1);
        EXPECT_EQ(Living<ReduceSpeedArea>().size(), factor != 1);
    }
}

TEST_F(Hazards, OverlappingPoolsActAsOneInEachClassAlsoAfterAClear) {
    const float speed = Hero().Speed();
    for (int round = 0; round < 2; ++round) {
        for (const float iconId : {1, 2, 3, 3}) LayPool({5, 0}, iconId);
        ExpectHits(2.5f, {0, 1, 2}, 7);
        RunUntil([&] { return Hero().Speed() < speed; }, 1);
        // Two areas with a factor of 0.5 halve the speed once; multiplied, they would leave a
        // quarter. The second round repeats this on a field that was cleared while the pools were
        // at work.
        EXPECT_FLOAT_EQ(Hero().Speed(), speed / 2);
        ClearField();
        RunFor(0.6f);
        EXPECT_FLOAT_EQ(Hero().Speed(), speed);
    }
}

TEST_F(Hazards, TheFireLoopRunsUntilNoPoolIsLeftHoweverTheyEnd) {
    const size_t music = ports.sound.loops.size();
    const auto loops = [&] { return ports.sound.loops.size() - music; };
    LayPool({0, 0}, 2);
    ClearField();  // before the sound has started
    RunFor(3);
    EXPECT_EQ(loops(), 0u);

    LayPool({0, 0}, 2, 1);
    LayPool({0, 0}, 2, 1);
    LayPool({0, 0}, 1, 3);
    // By 2 s both pools of 1 s are gone, and the one of 3 s, though of another icon, still holds
    // the single loop.
    RunFor(2);
    EXPECT_EQ(loops(), 1u);
    RunFor(1.1f);
    EXPECT_EQ(loops(), 0u);

    LayPool({0, 0}, 2);
    RunFor(0.5f);
    EXPECT_EQ(loops(), 1u);
    EXPECT_EQ(ClipOf(Only<Duwu>(), "root/fireAni"), "dihuo_diaji");
    ClearField();
    EXPECT_EQ(loops(), 0u);

    LayPool({0, 0}, 2, 0.6f);  // fades before it has flared up
    RunFor(0.5f);
    EXPECT_EQ(ClipOf(Only<Duwu>(), "root/fireAni"), "dihuo_jieshu");
}

TEST_F(Hazards, AJetHurtsInAFixedStripForAsLongAsItBurns) {
    Cast(ESkillType::Fire, 1, {{"barrageSize", 4}, {"radius", 1}, {"liftTime", 3}});
    EXPECT_GT(HitsDuring(1).size(), 2u);
    EXPECT_NEAR(Only<EnemyFire>().GetNode().LocalEuler().z, -90, 0.01f);
    // The strip reaches 0.75 to either side, to which the hero's radius adds. Lengthwise it runs
    // from radius 1 to 1 + 4 = 5.
    const float edge = 0.75f + Hero().Size();
    EXPECT_TRUE(HurtsAt({3, edge - 0.05f}));
    EXPECT_FALSE(HurtsAt({3, edge + 0.05f}));
    EXPECT_FALSE(HurtsAt({0.9f, 0.7f}));
    EXPECT_FALSE(HurtsAt({5.05f + Hero().Size(), 0}));
    RunFor(0.9f);
    EXPECT_TRUE(Living<EnemyFire>().empty());
}

TEST_F(Hazards, ALaserChargesTurnsAfterTheHeroAndRoundsItsDamageToEven) {
    const Caster& monster =
        Cast(ESkillType::ChaseLaser, 6, {{"castTime", 0.5f}, {"angleSpeed", 20}, {"hitRate", 0.75f}});
    // 0.75 * 10 = 7.5 becomes 8, its even neighbour, where circles and pools cut the fraction off.
    // The first hit waits for castTime.
    ExpectHits(0.6f, {0.5f}, 8);
    const EnemyLaser& laser = Only<EnemyLaser>();
    EXPECT_EQ(laser.Position(), Vector3());
    EXPECT_NEAR(laser.GetNode().Get("root/ani/fireworks").Position().x, -GameConfig::MinX, 0.01f);

    // The hero's direction changes by less than 40 degrees, which takes the beam up to 2 s at 20
    // degrees a second. It misses him in the first 0.3 s and has caught up after 2.1 s.
    EXPECT_FALSE(HurtsAt({5, 4}));
    HitsDuring(1.5f);
    EXPECT_TRUE(HurtsAt({5, 4}));
    HitsDuring(2.9f);
    EXPECT_TRUE(Living<EnemyLaser>().empty());
    EXPECT_EQ(monster.hooks, Hooks{"laser true 6"});
}

TEST_F(Hazards, ALaserBreaksOnceOutrunButNotInItsFirstTwoSecondsOrItsLast) {
    for (const float window : {6.0f, 3.4f}) {
        ClearField();
        Caster& monster = Cast(ESkillType::ChaseLaser, window, {{"angleSpeed", 5}});
        Step();
        PlaceHero({-5, 1});
        RunFor(1.9f);
        EXPECT_EQ(Living<EnemyLaser>().size(), 1u);
        RunFor(0.2f);
        // With the window of 3.4 s about 1.3 s remain here, and the laser burns on although it is
        // outrun.
        EXPECT_EQ(Living<EnemyLaser>().empty(), window == 6);
        EXPECT_EQ(monster.hooks.back() == "laser false 0", window == 6);
    }
}

TEST_F(Hazards, AMineHurtsOnceWhenSteppedOnAndNotWhenItsTimeIsUp) {
    Caster& monster = Cast(ESkillType::Mine, 1.5f, {{"callInterval", 1}, {"barrageSize", 1}, {"liftTime", 3}});
    Step();
    Place(monster, {0, 3});
    RunFor(1.6f);
    Place(monster, {0, 6});
    EXPECT_EQ(Living<EnemyMine>().size(), 2u);

    PlaceHero({0, 0});
    ExpectHits(0.75f, {0}, 10);
    EXPECT_NEAR(Only<EnemyMine>().Position().y, 3, 0.01f);
    // The second mine was laid at about 1 s and lasts 3 s, so the hero reaches its place just
    // after it has gone.
    RunFor(1.7f);
    PlaceHero({0, 3});
    ExpectHits(0.7f, {}, 0);
    EXPECT_TRUE(Living<EnemyMine>().empty());
}

TEST_F(Hazards, ARingWidensToItsLimitAndHurtsOnlyOnItsBand) {
    const Caster& monster =
        Cast(ESkillType::Ring, 1, {{"barrageSize", 1}, {"scaleSpeed", 2}, {"maxSize", 5}, {"liftTime", 4}});
    RunFor(1);
    // The size is half the width: (1 + 2 * 1) / 2 = 1.5. After 2.2 s it would be 5.4 / 2, but
    // maxSize 5 holds it at 2.5.
    EXPECT_NEAR(Only<EnemyRing>().Size(), 1.5f, 0.03f);
    RunFor(1.2f);
    EXPECT_EQ(monster.hooks, (Hooks{"ring true", "ring false"}));
    EXPECT_FLOAT_EQ(Only<EnemyRing>().Size(), 2.5f);
    // The hero's outer edge is set at 2.35 and 2.45 from within, then his inner edge at 2.45 and
    // 2.55 from outside. The band so begins between the first two and ends between the last two.
    EXPECT_FALSE(HurtsAt({2.35f - Hero().Size(), 0}));
    EXPECT_TRUE(HurtsAt({2.45f - Hero().Size(), 0}));
    EXPECT_TRUE(HurtsAt({0, 2.45f + Hero().Size()}));
    EXPECT_FALSE(HurtsAt({0, 2.55f + Hero().Size()}));
    RunFor(0.7f);
    EXPECT_TRUE(Living<EnemyRing>().empty());
}

TEST_F(Hazards, EveryWaveFliesItsWholeTimeWithTheAttackOfItsStart) {
    const auto wave =
        Does(ESkillType::Wave, 0, 1, {{"barrageSize", 2}, {"flySpeed", 3}, {"liftTime", 2}, {"hitRate", 1}});
    Caster& monster = Perform(3, {wave});
    Step();
    const EnemyWaveBullet* first = &Only<EnemyWaveBullet>();
    PlaceHero({5, 1.05f + Hero().Size()});
    ExpectHits(2.5f, {}, 0);
    EXPECT_TRUE(Living<EnemyWaveBullet>().empty());

    PlaceHero({5, 0});
    RunFor(0.6f);
    ASSERT_EQ(&Only<EnemyWaveBullet>(), first);
    monster.SetAttack(30);
    // The wave has 4.5 less the hero's radius to go at a speed of 3 and has flown for about 0.1 s.
    // The new attack came after its start, so the hit still costs 10.
    ExpectHits(1.7f, {(4.5f - Hero().Size()) / 3 - 0.1f}, 10);
    EXPECT_TRUE(Living<EnemyWaveBullet>().empty());
    EXPECT_EQ(monster.hooks, (Hooks{"wave 1 1", "wave 1 1"}));
}

TEST_F(Hazards, AHeadTurnsTowardTheHeroAtTheBorderAndHurtsAsItPasses) {
    const Caster& monster = Cast(ESkillType::HeadButt, 4, {{"barrageSize", 2}, {"flySpeed", 5}});
    Step();
    const float turn = -GameConfig::MinX - 1;
    // The hero moves after the head has set off toward (5, 0), so it flies straight on until the
    // border makes it turn to him. No hit may come before that.
    PlaceHero({turn - 2, 6});
    ExpectHits(turn / 5 + 0.8f, {}, 0);
    EXPECT_GT(HitsDuring(1).size(), 1u);
    RunFor(1.2f);
    EXPECT_TRUE(Living<HeadButt>().empty());
    EXPECT_EQ(monster.hooks, (Hooks{"head true", "head false"}));
}

TEST_F(Hazards, AMonsterClearSparesOnlyCirclesLasersRingsAndWaves) {
    using enum ESkillType;
    for (const auto& [kind, stays] : {std::pair{AreaHurt, true},
                                      {ChaseLaser, true},
                                      {Ring, true},
                                      {Wave, true},
                                      {Fire, false},
                                      {Mine, false},
                                      {HeadButt, false},
                                      {Duwu, false},
                                      {RandomHurt, false},
                                      {PlayerAroundHurt, false}}) {
        ClearField();
        Cast(kind, 5, {{"liftTime", 5}, {"icicleCount", 1}, {"flySpeed", 1}});
        Step(2);
        // In this body AreaHurt, HeadButt and Duwu name enumerators, which hide the classes, so
        // the common type Hazard is counted.
        EXPECT_FALSE(Living<Hazard>().empty()) << EnumValue(kind);
        Entities().ClearEnemy(DeathReason::Normal);
        EXPECT_EQ(!Living<Hazard>().empty(), stays) << EnumValue(kind);
    }
}

}  // namespace
}  // namespace horde
