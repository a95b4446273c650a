#include "battle/hero/BoneAniCon.h"
#include "battle/hero/FramePlayer.h"
#include "battle/hero/GameBullet.h"
#include "battle/hero/Role.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "data/HeroSkill.h"
#include "data/records/EquipData.h"
#include "engine/motion/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainEquipManager.h"
#include "framework/managers/MainEquipSkillCreator.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "support/BattleFixture.h"
#include "weapons/PlayerSkill.h"
#include "weapons/equipment/EquipSkill.h"

namespace horde {
namespace {

using Occasions = std::vector<Occasion>;

/// Notes the rows that it is asked for. Its skills double the life, grant a revive, and count their
/// ticks and the moves that they hear of.
class SpyingCreator final : public MainEquipSkillCreator {
public:
    SpyingCreator() { SetInstance(this); }
    ~SpyingCreator() override { SetInstance(replaced); }

    std::unique_ptr<EquipSkill> Create(const EquipSkillConfigData& row) override {
        rows.push_back(row.iD);
        auto skill = std::make_unique<Spy>(*this);
        skill->Bind(row);
        return skill;
    }

    std::vector<int> rows;
    int calls = 0;

private:
    struct Spy final : EquipSkill {
        explicit Spy(SpyingCreator& creator) : creator(creator) {}
        void OnInit() override {
            ListenOccasion();
            Master().RequestTick([this](float) { ++creator.calls; });
            Master().SetExLife(1);
            GameContext::Level().PushRevive({0.5f, 0.3f, 0.2f});
        }
        void OnOccasion(Occasion occasion) override { creator.calls += occasion == Occasion::Move; }

        SpyingCreator& creator;
    };

    MainEquipSkillCreator* replaced = FindInstance();
};

class HeroTest : public BattleFixture {
protected:
    /// A hero of 1,000 life without a last stand, whose occasions are noted.
    void EnterSturdy() {
        EnterArena();
        Hero().maxHP = 1000;
        Hero().HpTest(false);
        Record().knockDownInvincibleCnt = 0;
        AppContext::Event().On<Occasion>(GameEvent::OnOccasion, [this](Occasion occasion) {
            if (occasion != Occasion::Move) occasions.push_back(occasion);
        });
    }

    /// Wears a piece whose qualities bring the skills 9001, 9002 and so on, with these exclusion keys.
    void BootWearing(const std::vector<int>& mutes) {
        constexpr int slot = 2;
        int id = 9000;
        for (const int mute : mutes) {
            const std::string key = std::to_string(++id);
            AddRow("EquipSkillConfig", {{"iD", key}});
            AddRow("EquipConfig", {{"iD", key},
                                   {"quality", std::to_string(id - 9000)},
                                   {"skillId", key},
                                   {"mute", std::to_string(mute)}});
        }
        Boot();
        Saved<EquipData>().WearEquip(slot, id);
    }

    /// Resolves one hit and lets a frame pass. Answers the life lost.
    int64_t Hit(int attack, PlayerDamageType type = PlayerDamageType::Bullet) {
        const int64_t before = Hero().Life();
        Hero().AddDamage(attack, type);
        Hero().ApplyDamage();
        Step();
        return before - Hero().Life();
    }

    void OutwaitHitWindow() { RunFor(GameConfig::HitIntervalTime + 0.05f); }
    static bool Shows(const std::string& marker) { return Hero().GetNode().Get("markers/" + marker).ActiveSelf(); }
    static Skeleton& Upper() { return Hero().body->Get("upper").GetComponent<Skeleton>(); }
    static Skeleton& Lower() { return Hero().body->Get("lower").GetComponent<Skeleton>(); }
    static std::string ClipOf(const Skeleton& skeleton) { return Require(skeleton.CurrentClip(), "clip").name; }

    Occasions occasions;
};

TEST_F(HeroTest, TalentsShapeTheSetUp) {
    SetTalent(EEvolutionAtt::PickupRange, 50);
    SetTalent(EEvolutionAtt::MoveSpeed, 0.5f);
    SetTalent(EEvolutionAtt::AddMoveSpeedRate, 25);
    SetTalent(EEvolutionAtt::Reduction, 0.2f);
    SetTalent(EEvolutionAtt::AddHpPercentage, 50);
    SetTalent(EEvolutionAtt::SkillHurt, 10);
    SetTalent(EEvolutionAtt::AddAttackPercentage, 20);
    SetTalent(EEvolutionAtt::SkillCD, 30);
    EnterArena();
    Player& hero = Hero();
    EXPECT_FLOAT_EQ(hero.PickDistance, 0.8f);
    EXPECT_FLOAT_EQ(hero.Speed(), 5);
    EXPECT_EQ(hero.Defense(), 1);
    EXPECT_FLOAT_EQ(hero.ExAttack(), 0.3f);
    EXPECT_FLOAT_EQ(hero.Size(), 0.38f);
    EXPECT_EQ(hero.maxHP, ToInt(1.5f * AppContext::Equip().GetHp()));
    EXPECT_EQ(hero.Life(), hero.maxHP);
    EXPECT_FLOAT_EQ(hero.UseExCDReduce(1), 0.7f);
    EXPECT_FLOAT_EQ(hero.UseExCDReduce(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(hero.UseExCDReduce(2), 1);
}

TEST_F(HeroTest, FollowsTheStickAtItsDebuffedSpeedAndStopsAtTheWall) {
    EnterArena();
    Hero().AddDeBuff(EDeBuffType::ReduceSpeed, {0.5f, 0.5f});
    Hero().AddBaseSpeed(0.5f);  // while slowed: the slow must not stick to the agent's limit
    Steer({0, 1});
    Step();
    EXPECT_NEAR(Hero().moveThisFrame, 2 * frameSeconds, 1e-4f);
    RunFor(1);
    EXPECT_NEAR(Hero().moveThisFrame, 4 * frameSeconds, 1e-4f);

    Steer({1, 0});
    RunFor(3);
    EXPECT_NEAR(Hero().Position().x, 7.1f - Hero().Size(), 0.07f);
    EXPECT_EQ(Hero().moveThisFrame, 0);
    EXPECT_EQ(Hero().arrow->LocalPosition(), Vector3(0.95f, 0, 0));
}

TEST_F(HeroTest, TheExperienceBarShowsTheShareAtFullHeight) {
    EnterArena();
    Node& bar = Hero().GetNode().Get("bars/exp");
    for (const auto& [current, need, share] : {std::tuple{2, 8, 0.25f}, {-4, 8, 0.0f}, {0, -1, 1.0f}}) {
        bar.SetLocalScale({0.5f, 2, 3});
        Level().CurrentExp = current;
        Level().ExpNeed = need;
        Step();
        EXPECT_EQ(bar.LocalScale(), Vector3(share, 1, 1)) << current << " of " << need;
    }
}

TEST_F(HeroTest, ACooldownSlotIsReadyAtATenThousandthOfASecondOrLess) {
    EnterArena();
    Player& hero = Hero();
    struct Case {
        int slot;
        float cooldown;
        bool readyAgain;
    };
    for (const Case& c :
         {Case{SkillTimer::Storm, 0, true}, Case{SkillTimer::Impulse, 0.00005f, true},
          Case{SkillTimer::RecoverImpulse, GameConfig::MinValue, true}, Case{SkillTimer::Boom, 0.0002f, false}}) {
        hero.cds[c.slot] = c.cooldown;
        EXPECT_TRUE(hero.checkOnCD(c.slot)) << c.slot;
        EXPECT_EQ(hero.checkOnCD(c.slot), c.readyAgain) << c.slot;
    }
    Step();
    EXPECT_TRUE(hero.checkOnCD(SkillTimer::Boom));
}

TEST_F(HeroTest, HitsAreReducedRoundedHalfToEvenAndCostAtLeastOne) {
    struct Case {
        int attack;
        PlayerDamageType type;
        float defense;
        int64_t lost;
    };
    EnterSturdy();
    Hero().SetExBulletHurtDefense(0.25f);
    for (const Case& c :
         {Case{40, PlayerDamageType::Bullet, 0.25f, 20}, Case{40, PlayerDamageType::Collision, 0.25f, 30},
          Case{5, PlayerDamageType::Collision, 0.5f, 2}, Case{7, PlayerDamageType::Collision, 0.5f, 4},
          Case{50, PlayerDamageType::Bullet, 0.9f, 1}}) {
        Hero().SetExDefense(c.defense);
        EXPECT_EQ(Hit(c.attack, c.type), c.lost) << c.attack;
        OutwaitHitWindow();
    }
}

TEST_F(HeroTest, OnlyTheLargestHitCountsAndOpensAWindowThatHealsPass) {
    EnterSturdy();
    Hero().AddDamage(30, PlayerDamageType::Bullet);
    Hero().AddDamage(500, PlayerDamageType::Collision);
    EXPECT_EQ(Hit(500, PlayerDamageType::Bullet), 500);
    EXPECT_EQ(std::exchange(occasions, {}), (Occasions{Occasion::LifeChanged, Occasion::Hurt}));

    EXPECT_EQ(Hit(100), 0);
    EXPECT_EQ(occasions, (Occasions{Occasion::BulletHit, Occasion::Hurt}));
    EXPECT_LT(Hero().role->GetColor().g, 1);
    Hero().AddHp(EAddHpType::Vampirism, 0.015f);
    EXPECT_EQ(Hero().Life(), 515);
    Hero().AddHp(EAddHpType::Food, 0);
    EXPECT_EQ(Hero().Life(), 915);
    Hero().AddHp(EAddHpType::Food, 0);
    EXPECT_EQ(Hero().Life(), 1000);
    EXPECT_TRUE(Shows("huixue"));

    RunFor(0.6f);
    EXPECT_FALSE(Shows("huixue"));
    EXPECT_EQ(Hero().role->GetColor(), Color());
    EXPECT_EQ(Hit(100), 100);
    EXPECT_FLOAT_EQ(Hero().GetNode().Get("bars/hp").LocalScale().x, 0.9f);
}

TEST_F(HeroTest, TheAutomaticHealComesOnceInEachInterval) {
    GameConfig::autoHpReturnPercent = 0.05f;
    EnterSturdy();
    Hit(500);
    GameConfig::AutoReturnHPInterval = 5;
    RunFor(10);
    EXPECT_EQ(Hero().Life(), 600);
}

TEST_F(HeroTest, ShieldsAndImmunitySwallowWholeHits) {
    EnterSturdy();
    Hero().SetExShield(2);
    EXPECT_TRUE(Shows("hudun"));
    EXPECT_EQ(Hit(10) + Hit(10), 0);
    Hero().SetExFreeHurt(true);
    EXPECT_EQ(Hit(10), 0);
    EXPECT_EQ(occasions, (Occasions{Occasion::ShieldTriggered, Occasion::ShieldTriggered}));
    Hero().SetExFreeHurt(false);
    EXPECT_EQ(Hit(10), 10);
}

TEST_F(HeroTest, ALastStandProtectsEvenAtLifeOne) {
    EnterSturdy();
    Hero().SetAttInvincibleTime(1);
    Record().knockDownInvincibleCnt = 2;
    for (int stand = 0; stand < 2; ++stand) {
        Hit(5000);
        RunFor(0.8f);
        Hit(5000);
        EXPECT_EQ(Hero().Life(), 1);
        EXPECT_TRUE(Shows("wudi"));
        RunFor(0.3f);
        EXPECT_FALSE(Shows("wudi"));
    }
    Hit(5000);
    EXPECT_TRUE(Hero().Destroyed());
}

TEST_F(HeroTest, ARevivedHeroKeepsItsPlaceAndWeaponsAndTakesTheBonus) {
    BootWearing({0});
    SpyingCreator creator;
    EnterArena();
    GiveWeapon(HeroSkill::Pistol, 2);
    PlaceHero({2, 3});
    Hero().AddDeBuff(EDeBuffType::ReduceSpeed, {0.5f, 10.0f});
    KillHero();
    EXPECT_FALSE(Shows("jiansu"));
    EXPECT_EQ(ClipOf(Upper()), "die");
    EXPECT_FALSE(Lower().GetNode().ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return !Hero().Destroyed(); }));

    EXPECT_LT(Distance(Hero().Position(), Vector3(2, 3, 0)), 0.01f);
    EXPECT_EQ(Hero().Life(), Hero().maxHP / 2);
    EXPECT_FLOAT_EQ(Hero().Speed(), 3.5f * 1.2f);
    EXPECT_FLOAT_EQ(Hero().ExBaseAttack(), 0.3f);
    EXPECT_EQ(Hero().Skills().size(), 1u);
    EXPECT_EQ(ClipOf(Upper()), "idle_up");
    RunFor(2.8f);
    EXPECT_TRUE(Shows("wudi"));
    EXPECT_EQ(Hit(1), 0);
    RunFor(0.3f);
    EXPECT_FALSE(Shows("wudi"));
    EXPECT_EQ(Hit(1), 1);
}

TEST_F(HeroTest, OnlyANewlyBuiltHeroStartsWithTheLongProtection) {
    EnterLevel(arenaLevel);
    RunFor(2.8f);
    EXPECT_EQ(Hit(1), 0) << "a new object opens its first window as long as a revive's";
    RunFor(0.3f);
    EXPECT_EQ(Hit(1), 1);
    OutwaitHitWindow();

    const Player* built = &Hero();
    ASSERT_EQ(&Entities().CreatePlayer({}, false), built);
    RunFor(0.3f);
    EXPECT_EQ(Hit(1), 1) << "the pooled object opens only the plain window";
}

TEST_F(HeroTest, AnOfferWaitsForTheLevelUpMarkerAndOpensOnceAtARevive) {
    AddLevel(990001, {10, 10, 1000});
    AddGroup(990001, 1, {{"startTime", "1000"}});
    EnterLevel(990001);
    Step();
    Level().CollectExp(10);
    RunFor(0.4f);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 0);
    RunFor(0.3f);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 1);
    EXPECT_TRUE(GameContext::IsPaused());
    AnswerWindows();

    Level().PushRevive(Revive::One);
    KillHero();
    Level().CollectExp(10);
    RunFor(4);
    EXPECT_FALSE(Hero().Destroyed());
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 2);

    // Left unanswered, the offer must not turn up in the next battle.
    GoHome();
    EnterArena();
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 2);
}

TEST_F(HeroTest, LeavingDuringTheDeathCallsItOff) {
    EnterArena();
    KillHero();
    EXPECT_TRUE(Module::UI().IsLocked());
    Entities().CreatePlayer({}, false);
    EXPECT_FALSE(Module::UI().IsLocked());

    KillHero();
    GoHome();
    EnterArena();
    EXPECT_EQ(TimesOpened(UIConfig::UIRevive), 0);
    EXPECT_EQ(Level().DieCount(), 0);
}

TEST_F(HeroTest, PicksLevelAWeaponUpToItsSuperAndBadPicksLeaveTheRecordAlone) {
    EnterArena();
    Hero().AddSkill(301019900, Property::None, Property::None);
    EXPECT_TRUE(Record().allSkill.empty());

    const PlayerSkill* pistol = &GiveWeapon(HeroSkill::Pistol);
    EXPECT_EQ(&GiveWeapon(HeroSkill::Pistol, 5), pistol);
    EXPECT_EQ(Hero().MainSkill(), pistol);
    Hero().AddSkill(HeroSkill::Pistol, Property::None, Property::None);
    const WeaponLists withSuper = Record().allSkill;
    Hero().AddSkill(HeroSkill::Pistol, Property::None, Property::None);
    EXPECT_EQ(Record().allSkill, withSuper);

    Entities().CreatePlayer({}, false);
    ASSERT_EQ(Hero().Skills().size(), 1u);
    EXPECT_EQ(Hero().MainSkill(), Hero().GetSkill(HeroSkill::SubmachineGun));
}

TEST_F(HeroTest, PipsCountTheMainWeaponsShots) {
    EnterArena();
    GiveWeapon(HeroSkill::Pistol).attackCnt = 2;
    for (int i = 0; i < 3; ++i) {
        Hero().bulletCDList.emplace_back(dynamic_cast<GameBullet*>(AppContext::Asset().GetGameObject("GameBullet")));
    }
    Hero().RefreshBulletShow();
    std::vector<float> reds;
    for (const auto& pip : Hero().bulletCDList) reds.push_back(pip->GetNode().GetComponent<SpriteRenderer>().color.r);
    EXPECT_EQ(reds, (std::vector<float>{1, 1, 0}));
}

TEST_F(HeroTest, AShotKeepsItsProgressWhenTheHeroStartsToRun) {
    EnterArena();
    const float length = Hero().GetAnimaDuration("attack_up");
    Hero().Play("attack_up", RoleBehaviorType::Shoot);
    EXPECT_EQ(ClipOf(Lower()), "attack_down");
    RunFor(length / 2);
    Hero().PlayGunAni(true);
    EXPECT_EQ(ClipOf(Upper()), "attack_up");
    EXPECT_NEAR(Upper().Time(), length / 2, 2 * frameSeconds);
    EXPECT_EQ(ClipOf(Lower()), "run_down");
    RunFor(length / 2 + 2 * frameSeconds);
    EXPECT_EQ(ClipOf(Upper()), "run_up");

    Hero().Play("die", RoleBehaviorType::Die);
    Hero().PlayGunAni(false);
    EXPECT_EQ(ClipOf(Upper()), "die");
}

TEST_F(HeroTest, FootstepsFollowOneAnotherWhileTheHeroRuns) {
    EnterArena();
    const auto soundsStartedIn = [this](float seconds) {
        const int before = MainAudioManager::Instance().audioId;
        RunFor(seconds);
        return MainAudioManager::Instance().audioId - before;
    };
    EXPECT_EQ(soundsStartedIn(1), 0);
    Hero().PlayGunAni(true);
    const int steps = soundsStartedIn(4);
    EXPECT_GT(steps, 8);
    EXPECT_LT(steps, 24);
    Hero().PlayGunAni(false);
    Step(5);
    EXPECT_EQ(soundsStartedIn(1), 0);
}

TEST_F(HeroTest, TwoFiguresThatStepInTheSameFramesBothKeepStepping) {
    EnterArena();
    // The bones that the hero's clips move, each with a picture.
    const std::string bone = R"({"components": {"SpriteRenderer": {"sprite": "Hero/leg"}}})";
    const std::string legs = fmt::format(R"({{"back": {0}, "front": {0}}})", bone);
    Role& second = InstantiateText("figure", fmt::format(R"({{
        "components": {{"Role": {{"downSk": "lower"}}}},
        "children": {{
            "upper": {{"components": {{"Skeleton": {{"clips": "HeroUpper"}}}}, "children": {{"trunk": {{"children": {{
                "limpLegs": {{"children": {1}}}, "scarf": {0}, "torso": {0}, "head": {0}, "arm": {0}}}}}}}}},
            "lower": {{"components": {{"Skeleton": {{"clips": "HeroLower"}}}}, "children": {1}}}}}}})",
                                                         bone, legs))
                       .GetComponent<Role>();
    const auto played = [this] { return ports.sound.playCounts["step"]; };
    Hero().PlayGunAni(true);
    RunFor(4);
    const int alone = played();
    EXPECT_GT(alone, 8);
    Hero().PlayGunAni(false);
    RunFor(1);

    // From here on the two step in the same frames. A sound is not asked for twice while it plays, so the hero's next
    // step must not be the first of the cycle, with which the figure begins.
    ASSERT_NE(alone % 8, 0);
    Hero().PlayGunAni(true);
    second.Play("run_up", RoleBehaviorType::Run);
    RunFor(4);
    EXPECT_GE(played() - alone, 2 * alone - 2);
}

TEST_F(HeroTest, SlowAurasReachOnlyTheMonstersInside) {
    EnterArena();
    Hero().PushSlow({4, 0.5f});
    const Enemy& inside = SpawnDummy({1.9f, 0});
    const Enemy& outside = SpawnDummy({-2.1f, 0});
    RunFor(0.5f);
    EXPECT_TRUE(inside.HasDebuff(EDeBuffType::ReduceSpeed));
    EXPECT_FALSE(outside.HasDebuff(EDeBuffType::ReduceSpeed));
}

TEST_F(HeroTest, WornEquipmentGivesItsBestSkillsOnceInEachBattle) {
    BootWearing({7, 0, 7});
    SpyingCreator creator;
    EnterArena();
    EXPECT_EQ(creator.rows, (std::vector{9002, 9003}));
    EXPECT_EQ(Hero().maxHP, ToInt(2 * AppContext::Equip().GetHp()));

    Entities().CreatePlayer({}, false);
    creator.calls = 0;
    Step();
    EXPECT_EQ(creator.calls, 4);  // two skills, each with one tick and one move
}

using HeroPartsTest = EngineFixture;

TEST_F(HeroPartsTest, FramePlayerSwapsHoldsLoopsAndPauses) {
    Node& node = InstantiateText("Flipbook", R"({
        "components": {"FramePlayer": {"Data": {"names": ["blink"], "frames": [{"loop": true, "duration": 1,
            "Clips": [{"path": "sp", "duration": 0.5, "Data": ["Hero/head", "Hero/head_blink"]}]}]}}},
        "children": {"sp": {"components": {"SpriteRenderer": {}}}}})");
    FramePlayer& player = node.GetComponent<FramePlayer>();
    const auto shownAfter = [&](float seconds) {
        RunFor(seconds);
        return node.Get("sp").GetComponent<SpriteRenderer>().sprite->name;
    };
    player.Play("blink");
    EXPECT_EQ(shownAfter(0.2f), "Hero/head");
    EXPECT_EQ(shownAfter(0.1f), "Hero/head_blink");
    player.Play("unknown");
    EXPECT_EQ(shownAfter(0.6f), "Hero/head_blink");
    EXPECT_EQ(shownAfter(0.2f), "Hero/head");
    player.Pause();
    EXPECT_EQ(shownAfter(0.4f), "Hero/head");
    player.Resume();
    player.speed = 2;
    EXPECT_EQ(shownAfter(0.1f), "Hero/head_blink");
}

TEST_F(HeroPartsTest, BoneAniConPlaysClipsByNumber) {
    Node& node = InstantiateText("Figure", R"({"components": {"BoneAniCon": {}},
        "children": {"bones": {"components": {"Skeleton": {"clips": {"a": {"length": 1}, "b": {"length": 2}}}}}}})");
    Step();
    for (const int number : {1, 2, -1}) node.GetComponent<BoneAniCon>().PlayAnim(number);
    EXPECT_EQ(node.FindInChildren<Skeleton>()->CurrentLength(), 2);
}

}  // namespace
}  // namespace horde
