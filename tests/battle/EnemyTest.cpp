/*
 * Puts monsters into a running battle and checks their whole course: the values they take from the
 * config rows, hits, debuffs, skill groups, death with its drops and counts, and the bosses of the
 * challenge mode. Tests first write the rows they need, then enter the arena, spawn, and let time
 * pass or refresh debuffs by hand. Where chance matters they script the shared random source, so
 * the order in which the battle code draws is part of what is tested. Monsters are pooled, and
 * several tests depend on getting the same object again.
 */
#include "battle/Probe.h"
#include "battle/avoidance/Simulator.h"
#include "battle/entity/PlayerTrigger.h"
#include "battle/level/BossFlag.h"
#include "battle/level/Label.h"
#include "battle/pickups/Exp.h"
#include "battle/pickups/Food.h"
#include "battle/pickups/GameBox.h"
#include "battle/pickups/Gold.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/EquipEffects.h"
#include "engine/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainOfflineManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "monsters/skills/SkillGroup.h"
#include "support/BattleFixture.h"
#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

class Monsters : public BattleFixture {
protected:
    // Takes the cells by value because it adds the row's key to them. The tests write their rows
    // before they enter the arena.
    void SetDummy(Cells cells, int monsterId = dummyMonster) {
        cells.emplace_back("monsterID", std::to_string(monsterId));
        SetRow("MonsterConfig", cells);
    }

    /// A dummy set up with `rush` and `group`, as a wave would.
    Enemy& Spawn(const LevelGroupConfigData* from, MoveType route = MoveType::Player, bool drops = false) {
        // Creating the entity directly goes past the bookkeeping of a wave, so the monster is
        // counted by hand first, under group -1 when it has none. It starts at (5, 5) with (5, -5)
        // as its destination, and `drops` switches on both the food and the chest.
        const MonsterConfigData* row = Entities().GetMonster(dummyMonster);
        Entities().AddMonster(dummyMonster, from ? from->group : -1, 1);
        return Entities().Create<Enemy>(row->path, {5, 5, 0}, nullptr,
                                        {&rush, from, row, route, Vector2(5, -5), drops, drops});
    }

    // The 15 seconds also have to suffice for a crossing monster that nobody touches and that
    // leaves when its time is up.
    void AwaitRelease(const Enemy& monster) {
        ASSERT_TRUE(RunUntil([&] { return monster.ShouldRelease(); }, 15));
    }

    /// What the newest damage number shows.
    static auto LastGlyphs() { return Entities().Labels().back()->GetNode().FindInChildren<MeshRenderer>()->mesh.uv; }

    // A hit with base 1 and without the rolls for special hits, so what it deals does not depend
    // on chance.
    static int64_t Strike(Enemy& monster, int64_t damage) { return monster.Hit(damage, 1, 0, false, Damage::Normal); }

    /// A group without skills whose pass takes a second. Tests tell groups apart by their weights.
    static std::string GroupJson(int stage, int weight, int symbol = -1, float hpMax = -1) {
        return fmt::format(
            R"({{"timeAxis": 1, "skillList": [], "triggerParam": {{"stage": {}, "weight": {}, "symbol": {},
            "hpMin": 0, "hpMax": {}, "rangeMin": -1, "rangeMax": -1, "durationMin": -1, "durationMax": -1,
            "loopCountMin": -1, "loopCountMax": -1, "maxActiveCnt": -1}}}})",
            stage, weight, symbol, hpMax);
    }

    // Both life ratios are equal, so a dummy's 100 life becomes 200 at whatever time of the wave
    // it appears. Monsters get the address of this row, so a test can alter it before it spawns
    // the next one.
    LevelProcessConfigData rush{.startHpRatio = 2, .endHpRatio = 2, .dmgRatio = 1.5f, .speedRatio = 0.5f};
    LevelGroupConfigData group{.group = 7, .scaleSize = 2, .monsterType = MonsterType::Common};
};

TEST_F(Monsters, TakeTheirValuesFromTheRows) {
    SetDummy({{"monsterDmg", "7"}, {"monsterSpeed", "3"}, {"rushlevel", "2"}});
    EnterArena();
    const Enemy& summoned = Spawn(nullptr);
    const Enemy& monster = Spawn(&group);
    EXPECT_EQ(monster.Life(), 200);
    // 7 * 1.5 is 10.5, and the fraction is cut off.
    EXPECT_EQ(monster.Attack(), 10);
    EXPECT_EQ(monster.Speed(), 1.5f);
    EXPECT_EQ(monster.Rate(), 2);
    EXPECT_EQ(monster.Size(), 2 * summoned.Size());
    EXPECT_EQ(summoned.groupNo, -1);

    // Raising the end ratio alone is enough to change the life: 100 * 1e8.
    rush.endHpRatio = 1e8f;
    EXPECT_EQ(Spawn(nullptr).Life(), 10'000'000'000) << "beyond 32 bits";
}

TEST_F(Monsters, APackChasesTheHeroRoundAPillarWithoutOverlap) {
    constexpr int chaser = 1001;
    EnterArena();
    Hero().HpTest(true);
    avoidance::Simulator& crowd = avoidance::Simulator::Instance();
    // A diamond round (0, 3) that reaches 0.8 to each side, with its corners in counterclockwise
    // order so that it is solid.
    crowd.addObstacle(std::array<Vector2, 4>{{{0, 2.2f}, {0.8f, 3}, {0, 3.8f}, {-0.8f, 3}}});
    crowd.processObstacles();
    std::vector<const Enemy*> pack;
    for (const float y : {5.5f, 6.5f}) {
        for (const float x : {-0.9f, 0.2f, 1.3f}) pack.push_back(&SpawnMonster(chaser, {x, y}));
    }

    float nearestPair = infinity;
    float nearestToPillar = infinity;
    for (int frame = 0; frame < 600; ++frame) {
        Clock::SetTimeScale(frame % 50 == 0 ? 0 : 1);  // as when a window resumes the battle within a frame
        Step();
        for (const Enemy* monster : pack) {
            const Vector3 at = monster->Position();
            // The sum of both offsets is 0.8 everywhere on the diamond's rim, so one number
            // measures the approach to any of its sides.
            nearestToPillar = std::min(nearestToPillar, std::abs(at.x) + std::abs(at.y - 3));
            for (const Enemy* other : pack) {
                if (other != monster) nearestPair = std::min(nearestPair, Distance(at, other->Position()));
            }
        }
    }
    EXPECT_GT(nearestPair, 2 * pack[0]->Size());
    // A centre at distance r from a side reads 0.8 + 1.41 r. The limit therefore asks for a real
    // distance of about 0.57 times the size, which leaves room for a slight squeeze.
    EXPECT_GT(nearestToPillar, 0.8f + 0.8f * pack[0]->Size());
    EXPECT_LT(nearestToPillar, 1.3f) << "it stood in their way";
    for (const Enemy* monster : pack) EXPECT_LT(Distance(monster->Position(), Hero().Position()), 2);
}

TEST_F(Monsters, EachShapeKillsWhatItCoversAndTheDeadReturnToTheirPool) {
    using enum ECollisionStyle;
    EnterArena();
    const Enemy& behind = SpawnDummy({3, 1}, 100);
    const Enemy* pooled = nullptr;
    for (const ECollisionStyle style : {Circular, Rect, Sector}) {
        SCOPED_TRACE(EnumValue(style));
        // A reference rather than a pointer: it turns empty when the monster goes back to its
        // pool, and the loop below waits for that.
        const EntityRef<Enemy> ahead = &SpawnDummy({3, 3.8f}, 100);
        // The first round has no earlier monster and compares the new one with itself. From the
        // second on, the object that died last has to be handed out again.
        EXPECT_EQ(ahead.Get(), pooled ? pooled : ahead.Get());
        pooled = ahead.Get();

        // The target is 0.8 ahead, within the circle's radius of 1. The other two shapes get
        // radius 0, so they have to reach it through the direction, rectangle and angle set below.
        Probe& shot = Probe::Make({3, 3}, style == Circular ? 1 : 0);
        shot.collisionStyle = style;
        shot._hitDir = {0, 1};
        shot._hitRect = {0.1f, 1.4f, 1};
        shot.collisionAngle = pi / 2;
        shot._attack = 100;
        EXPECT_TRUE(RunUntil([&] { return !ahead; }, 2));
        // Left alive, the probe would also strike the next round's target.
        shot.Destroy();
    }
    EXPECT_TRUE(behind.IsFull());
    EXPECT_EQ(Record().killCount, 3);
}

TEST_F(Monsters, SpecialHitsAreRolledInOrder) {
    EnterArena();
    Hero().SetExFastKill(0.3f);
    Hero().SetAttHolyAttack(0.5f);
    Hero().SetCriticalStrike(0.1f);
    Hero().SetExStrikeBloodEffect({.attackRate = 1, .interval = 1, .duration = 1, .has = true});
    struct Case {
        std::vector<float> draws;
        int64_t dealt;
        bool bleeds = false;
    };
    // A first draw of 0 takes exactly the life of 1000. The second draw serves two chances: 0.3
    // deals one more than the life, 0.4 deals ten times the 7, and 0.6 misses both. The third is
    // held against the hero's 0.1 plus the hit's 0.2: 0.25 doubles the damage and starts the
    // bleeding, 0.35 leaves a plain hit.
    for (const Case& c : {Case{{0}, 1000}, Case{{1, 0.3f}, 1001}, Case{{1, 0.4f}, 70}, Case{{1, 0.6f, 0.25f}, 14, true},
                          Case{{1, 0.6f, 0.35f}, 7}}) {
        Enemy& monster = SpawnDummy({4, 4}, 1000);
        Random::Shared().Script(c.draws);
        EXPECT_EQ(monster.Hit(7, 7, 0.2f, true, Damage::Normal), c.dealt);
        // Life is not cut off at zero: the hit of 1001 leaves -1.
        EXPECT_EQ(monster.Life(), 1000 - c.dealt);
        EXPECT_EQ(monster.HasDebuff(EDeBuffType::StrikeBlood), c.bleeds);
    }

    Enemy& monster = SpawnDummy({4, 4}, 1000);
    // The scripted 0 would kill at once if this hit drew at all.
    Random::Shared().Script({0});
    EXPECT_EQ(Strike(monster, 7), 7) << "no roll";
    Random::Shared().Script({1, 0.4f});
    EXPECT_EQ(monster.Hit(ToInt64(infinity), 1, 0, true, Damage::Normal), 0);
}

TEST_F(Monsters, APlainHitsNumberLooksBigBeyondTenAndAHundredTimesItsBase) {
    EnterArena();
    Enemy& monster = SpawnDummy({4, 4});
    using enum Damage;
    // With a base of 1 the damage is itself the multiple: 10 still looks normal, 11 and 100 big,
    // 101 super. Poison keeps its own look whatever the size.
    for (const auto& [damage, kind, look] : {std::tuple(10, Normal, Normal),
                                             {11, Normal, Big},
                                             {100, Normal, Big},
                                             {101, Normal, Super},
                                             {101, Poison, Poison}}) {
        // This label, drawn directly in the expected look, is the pattern. Its glyphs are copied
        // before the labels are cleared, so exactly one label is left after the real hit.
        monster.FlyHurt(damage, DamageSkill::None, look);
        const auto expected = LastGlyphs();
        Entities().ClearLabels();
        monster.Hit(damage, 1, 0, false, kind);
        ASSERT_EQ(Entities().Labels().size(), 1u);
        EXPECT_EQ(LastGlyphs(), expected) << damage;
    }
}

TEST_F(Monsters, AFlinchSquashesOrFlashesAndPasses) {
    SetDummy({{"monsterloseType", "1"}});
    SetDummy({{"monsterloseType", "2"}}, dummyElite);
    EnterArena();
    Enemy& jelly = SpawnDummy({4, 4});
    jelly.Face(EFace::Left);
    // Facing left is a scale of -1 in x. A blow from the side squeezes x to 0.7 of that and one
    // from below squeezes y, and the sign must survive both the squeeze and the way back.
    for (const auto& [from, squashed] :
         {std::pair(Vector3(1, 0, 0), Vector3(-0.7f, 1, 1)), {{0, -1, 0}, {-1, 0.7f, 1}}}) {
        jelly.PlayHit(from);
        EXPECT_TRUE(RunUntil([&, goal = squashed] { return Distance(jelly.Body().LocalScale(), goal) < 0.01f; }, 0.2f));
        RunFor(0.2f);
        EXPECT_LT(Distance(jelly.Body().LocalScale(), {-1, 1, 1}), 1e-5f) << "still facing left";
    }

    Enemy& white = SpawnMonster(dummyElite, {-4, 4});
    // The sprites have no red at rest, so any red at all is the flash.
    const auto flashes = [&] {
        return std::ranges::any_of(white.animator->GetNode().FindAllInChildren<SpriteRenderer>(),
                                   [](const SpriteRenderer* sprite) { return sprite->color.r > 0; });
    };
    white.PlayHit({1, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(flashes());
    RunFor(0.1f);
    EXPECT_FALSE(flashes());
}

TEST_F(Monsters, BonusesDependOnLifeAndRank) {
    SetTalent(EEvolutionAtt::EliteMonsterAddHurt, 50);
    EnterArena();
    // An attack of 10 times 2 makes the 20 in front of each sum, and the bonuses are powers of two
    // so that a sum shows which ones went in. At full life that is 1 + 1 + 2 + 4 + 16 = 24.
    const auto damage = [](const Enemy& monster) { return Util::FullAttack(10, {1, 2, 4, 8}, monster, 2, 16); };
    Enemy& common = SpawnDummy({4, 4}, 100);
    EXPECT_EQ(damage(common), 20 * (1 + 1 + 2 + 4 + 16));
    Strike(common, 50);
    // At half life the bonuses tied to life add only 2 instead of 7.
    EXPECT_EQ(damage(common), 20 * (1 + 1 + 1 + 16));
    // Elite and boss both add the 8 to the 24. The talent's 50 per cent is a further 0.5 for the
    // elite alone, so the boss stays at 32.
    EXPECT_EQ(damage(SpawnMonster(dummyElite, {4, -4})), 20 * 32.5f);
    EXPECT_EQ(damage(SpawnMonster(dummyBoss, {-4, 4})), 20 * 32);
}

class Blast final : public PlayerTrigger {};

TEST_F(Monsters, ADamageAreaOfASuperWeaponBooksOnItsBaseWeapon) {
    EnterArena();
    const HeroSkillConfigData& base = Entities().GetSkillCfgs().at(0);
    GiveWeapon(base.skillID);
    // The shared pointer keeps the weapon alive after the hero has unloaded it, so the area below
    // still has a weapon to take its factor from.
    const std::shared_ptr<PlayerSkill> weapon = Hero().Skills().at(0);
    Hero().UnloadAllSkill();
    weapon->Magnification = 3;

    // Putting a node into the pool under this name gives `Create` something to hand out without a
    // template.
    AppContext::Asset().Release("Blast", Node::Create("Blast").Add<Blast>());
    auto& blast = Entities().Create<Blast>("Blast", {}, nullptr, {base.skillBulletId, base.superSkill, weapon});
    EXPECT_EQ(blast.commonCfg, Entities().GetBulletCfgById(base.skillBulletId));
    // Angles are counted counterclockwise from straight up, so left is 90 and right is -90.
    EXPECT_NEAR(blast.GetAngle({-1, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(blast.GetAngle({1, 0, 0}), -90, 1e-3f);

    Enemy& monster = SpawnDummy({4, 4});
    // The same monster may be struck by one area more than once, and each time costs three times
    // the hero's attack, by the weapon's magnification.
    blast.OnTrigger(monster);
    blast.OnTrigger(monster);
    EXPECT_EQ(monster.totalHP - monster.Life(), 2 * ToInt64(3 * Hero().Attack()));
    // The area was created with the super weapon's id, yet the damage must be listed under the
    // base weapon.
    EXPECT_EQ(Record().hurtList.Get(base.skillID), monster.totalHP - monster.Life());
}

TEST_F(Monsters, AKnockBackLeadsAwayFromTheHeroAndEnds) {
    SetDummy({{"knockBackResistance", "0.5"}, {"monsterSpeed", "2"}});
    SetDummy({{"knockBackResistance", "0.7"}}, dummyElite);
    EnterArena();
    Enemy& monster = SpawnDummy({3, 0});
    const Enemy& steady = SpawnMonster(dummyElite, {-3, 0});
    // The probe sits on the far side of the monster, so a push away from the probe would drive it
    // towards the hero. It has to end further out all the same.
    Probe::Make({3.2f, 0})._knockBack = 5;  // from behind
    Probe::Make({-3.2f, 0})._knockBack = 5;
    Step();
    // A knock of 5 moves a monster with a resistance of 0.5 but not one with 0.7.
    EXPECT_FALSE(steady.knocking);
    EXPECT_FALSE(monster.CanMoveNormal());
    EXPECT_EQ(monster.Rate(), CollisionValue::Knock);

    RunFor(1);
    EXPECT_NEAR(monster.Position().x, 3 + 3 * 0.15f, 0.06f);
    EXPECT_TRUE(monster.CanMoveNormal());
    // The knock borrows the rate and the speed limit in the crowd, and both must be back at the
    // row's values afterwards, or the monster would go on shoving others aside.
    EXPECT_EQ(monster.Rate(), 1);
    EXPECT_EQ(avoidance::Simulator::Instance().getAgentMaxSpeed(monster.sid), 2);
}

TEST_F(Monsters, SlowsAndHastesStack) {
    SetDummy({{"monsterSpeed", "1"}, {"debuffResistance", "0.3"}});
    EnterArena();
    Enemy& monster = SpawnDummy({4, 4});
    EXPECT_EQ(monster.MoveSpeed(), 1);
    // The value is the share of speed that is left, so a larger value is the milder slow. That is
    // why 0.8 below makes the monster faster again than 0.5 did.
    monster.AddDeBuff(EDeBuffType::ReduceSpeed, {0.5f, 2});
    EXPECT_FLOAT_EQ(monster.MoveSpeed(), 0.35f);
    monster.AddDeBuff(EDeBuffType::ReduceSpeed, {0.4f, 1});
    EXPECT_EQ(monster.Speed(), 0.5f) << "smaller and shorter: dropped";
    monster.AddDeBuff(EDeBuffType::ReduceSpeed, {0.8f, 3});
    EXPECT_EQ(monster.Speed(), 0.8f) << "larger and longer: replaces";
    monster.AddDeBuff(EDeBuffType::ReduceSpeed, {0.25f, 5});
    monster.AddDeBuff(EDeBuffType::AddSpeed, {2, 5});
    // The slow of 0.25 and the haste of 2 give 0.5 together. The slow of 0.8 still has time left
    // but does not count beside the stronger one.
    EXPECT_EQ(monster.Speed(), 0.5f);

    // Four seconds end the slow of 0.8, which lasted three, and nothing may change by that. The
    // other two run out together one second later.
    monster.RefreshDeBuff(4);
    EXPECT_EQ(monster.Speed(), 0.5f);
    monster.RefreshDeBuff(1);
    EXPECT_FALSE(monster.HasDebuff(EDeBuffType::ReduceSpeed));
    EXPECT_FALSE(monster.HasDebuff(EDeBuffType::AddSpeed)) << "not skipped when the one before it leaves";
}

TEST_F(Monsters, AStunHoldsThoseWhoDoNotResist) {
    SetDummy({{"monsterSpeed", "1"}});
    SetDummy({{"monsterSpeed", "1"}, {"debuffResistance", "1"}}, dummyElite);
    EnterArena();
    Enemy& monster = SpawnDummy({4, 4});
    monster.AddDeBuff(EDeBuffType::Vertigo, {0, 1});
    RunFor(0.9f);
    // The stun holds the animation as well as the feet, and both have to be released when its
    // second is over.
    EXPECT_EQ(monster.MoveSpeed(), 0);
    EXPECT_EQ(monster.animator->Speed(), 0);
    RunFor(0.2f);
    EXPECT_EQ(monster.MoveSpeed(), 1);
    EXPECT_EQ(monster.animator->Speed(), 1);

    Enemy& tough = SpawnMonster(dummyElite, {-4, 4});
    tough.AddDeBuff(EDeBuffType::Vertigo, {0, 1});
    tough.AddDeBuff(EDeBuffType::ReduceSpeed, {0.5f, 1});
    // Full resistance keeps off the stun and the slow, but not the freeze below.
    EXPECT_EQ(tough.MoveSpeed(), 1);
    tough.AddDeBuff(EDeBuffType::Freeze, {0, 1});
    EXPECT_EQ(tough.MoveSpeed(), 0);
}

TEST_F(Monsters, PoisonHitsAtMostOnceAFrameWithItsFirstSnapshot) {
    EnterArena();
    Enemy& monster = SpawnDummy({4, 4});
    // Counts in units of twice the hero's plain attack. The bonus set below is not part of that
    // unit, so a stronger hit shows as several.
    const auto hitsTaken = [&] { return (monster.totalHP - monster.Life()) / ToInt64(2 * Hero().Attack()); };
    monster.AddDeBuff(EDeBuffType::Poisoned, {2, 2, 0.5f});
    Hero().SetExAttack(9);
    monster.RefreshDeBuff(0.25f);
    EXPECT_EQ(hitsTaken(), 0);
    // 1.25 s have passed, enough for two intervals of 0.5 s, but one refresh deals one hit.
    monster.RefreshDeBuff(1);
    EXPECT_EQ(hitsTaken(), 1);
    monster.RefreshDeBuff(1);
    monster.RefreshDeBuff(1);
    // The poisoning lasted two seconds. Four intervals would have fitted into it, and the long
    // frames let only two hits through.
    EXPECT_EQ(hitsTaken(), 2);

    monster.AddDeBuff(EDeBuffType::Poisoned, {2, 2, 0.5f});
    monster.RefreshDeBuff(0.25f);
    EXPECT_EQ(hitsTaken(), 2) << "a new poisoning starts afresh";
    monster.RefreshDeBuff(0.25f);
    // The new poisoning takes the attack as it is now, with the bonus of 9: one hit is worth 1 + 9
    // = 10 units, on top of the 2 from before.
    EXPECT_EQ(hitsTaken(), 12);
}

TEST_F(Monsters, GroupsRunByStageTriggerAndWeight) {
    // The group of weight 50 asks for the symbol 999 and must stay out of the draw. If it took
    // part, nearly every draw would land on it.
    SetSkillGroups(dummyMonster, fmt::format("[{},{},{},{},{}]", GroupJson(0, 1), GroupJson(0, 3),
                                             GroupJson(0, 50, 999), GroupJson(1, 5, -1, 0.5f), GroupJson(2, 7)));
    SetSkillGroups(dummyElite, fmt::format("[{}]", GroupJson(0, 1, -1, 0.5f)));
    EnterArena();
    EXPECT_EQ(SpawnMonster(dummyElite, {-4, 4}).CurGroup(), nullptr);

    Enemy& monster = SpawnDummy({4, 4}, 100);
    // The weights 1 and 3 add up to 4: 0.24 * 4 = 0.96 falls within the first, 0.26 * 4 = 1.04
    // already within the second.
    for (const auto& [draw, weight] : {std::pair(0.24f, 1), {0.26f, 3}, {0.99f, 3}}) {
        Random::Shared().Script({draw});
        monster.UpdateGroupStage(0);
        EXPECT_EQ(monster.CurGroup()->weight, weight);
    }
    // The last two draws both chose the group of weight 3.
    EXPECT_EQ(monster.CurGroup()->activeCnt, 2) << "starts in a row";

    RunFor(1.1f);
    EXPECT_EQ(monster.CurGroup()->stage, 2) << "stage 1 wants half life";
    // 50 of 100 is exactly the bound of 0.5, which still counts. Stage 1 is therefore open when
    // its turn comes, after stage 2 has ended and stage 0 has run again.
    Strike(monster, 50);
    RunFor(1.05f);
    EXPECT_EQ(monster.CurGroup()->stage, 0);
    RunFor(1.05f);
    EXPECT_EQ(monster.CurGroup()->stage, 1);
}

TEST_F(Monsters, TheWayOfDeathDecidesDropsAndCounts) {
    // The weights 0 and 3 leave only the second value to be drawn, so each of the two gems is
    // worth 5.
    SetDummy({{"exp", "[1,5]"}, {"expRatio", "[0,3]"}, {"expnum", "2"}});
    EnterArena();
    int announced = 0;
    // Declared after the counter that the handler writes to, so the subscription ends before the
    // counter goes.
    Lifetime listening;
    AppContext::Event().On<Occasion>(
        GameEvent::OnOccasion, [&](Occasion occasion) { announced += occasion == Occasion::EnemyKilled; },
        listening.Token());
    struct Case {
        std::string_view name;
        const LevelGroupConfigData* from;
        MoveType route;
        std::function<void(Enemy&)> end;
        size_t gems;
        size_t chests;
        int kills;
    };
    // Only a monster from a wave leaves gems, and one that is cleared away leaves nothing. One
    // that reaches its destination drops its chest without being a kill, while one whose time runs
    // out counts as killed although nobody touched it.
    const Case cases[] = {
        {"killed", &group, MoveType::Player, Kill, 2, 1, 1},
        {"summoned", nullptr, MoveType::Player, Kill, 0, 1, 1},
        {"cleared", &group, MoveType::Player, [](Enemy&) { Entities().ClearEnemy(DeathReason::Boss); }, 0, 0, 0},
        {"arrived", &group, MoveType::Cross, &Enemy::CloseToDestination, 0, 1, 0},
        {"timed out", &group, MoveType::Cross, [](Enemy&) {}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        announced = Record().killCount = 0;
        Enemy& monster = Spawn(c.from, c.route, true);
        c.end(monster);
        // A monster counts as present until it is released, so the field must not look cleared
        // while one is still dying.
        EXPECT_FALSE(Entities().HasClearAllEnemy());
        AwaitRelease(monster);
        EXPECT_EQ(Living<Exp>().size(), c.gems);
        EXPECT_EQ(Living<GameBox>().size(), c.chests);
        EXPECT_EQ(Living<Food>().size(), c.chests);
        EXPECT_EQ(Record().killCount, c.kills);
        EXPECT_EQ(announced, c.kills);
        RunFor(2);
        Entities().ClearAll(true, true);
        // Whatever the end was, the count made by hand in `Spawn` has to be taken back exactly
        // once.
        EXPECT_EQ(Entities().ExistMonsterCount(dummyMonster, monster.groupNo), 0);
    }
    // Two gems of 5 from the one case that drops any, picked up during the two seconds of its
    // round.
    EXPECT_EQ(Level().CurrentExp, 10);
}

TEST_F(Monsters, AChestLandsOppositeTheFoodAndCoinsOnlyInTheDailyBattle) {
    SetDummy({{"coinNum", "3"}, {"coinMult", "0.5"}});
    EnterArena(EEnterGameType::DailyGold);
    Enemy& monster = Spawn(&group, MoveType::Player, true);
    EXPECT_EQ(monster.Life(), 100) << "the daily row's factor, not the wave's";
    Kill(monster);
    AwaitRelease(monster);
    // The chest lies 0.4 from the monster, on the line through the food but on its other side, so
    // the two do not cover each other.
    const Vector3 toFood = Living<Food>().at(0)->Position() - monster.Position();
    EXPECT_LT(Distance(Living<GameBox>().at(0)->Position(), monster.Position() - 0.4f * Normalized(toFood)), 1e-3f);
    ASSERT_EQ(Living<Gold>().size(), 3u);
    EXPECT_EQ(Living<Gold>()[0]->addGold, 3 * AppContext::Offline().GetGoldSpeed(true));

    EnterArena();
    Kill(Spawn(&group));
    RunFor(2);
    // The row still grants three coins here; the kind of battle alone withholds them.
    EXPECT_TRUE(Entities().goldList.empty());
}

TEST_F(Monsters, AChestDrawsAPlaceOfItsOwnOnlyWhenTheFoodLiesOnTheMonster) {
    EnterArena(EEnterGameType::Challenge);
    // A first draw of 0.75 scales the greatest distance of 0.4 to 0.3, and the second is a share
    // of a full turn. In the second case 3e-5 gives 1.2e-5, and an eighth of a turn spreads it to
    // 8.5e-6 on each axis; the chest's own draws then put it half a turn round.
    const struct {
        std::vector<float> draws;  // the food's length and angle, then the chest's
        Vector2 food, chest;
    } cases[] = {
        {{0.75f, 0}, {0.3f, 0}, {-0.4f, 0}},
        // Within 1e-5 on each axis, though 1.2e-5 away: no side to take, so two more draws.
        {{3e-5f, 0.125f, 1, 0.5f}, {8.5e-6f, 8.5e-6f}, {-0.4f, 0}},
    };
    constexpr float stopping[] = {0, 0};  // the crowd's jitter, when the boss's velocity is set to zero
    float x = -4;
    for (const auto& [draws, food, chest] : cases) {
        Level().ChallengeBossStage = 3;
        Enemy& boss = SpawnMonster(dummyBoss, {x += 2, 4});
        // The crowd draws its two numbers before the food does, so they have to head the script,
        // or the places would be read from the wrong draws.
        std::vector<float> all(std::begin(stopping), std::end(stopping));
        all.insert(all.end(), draws.begin(), draws.end());
        Random::Shared().Script(all);
        Strike(boss, 1000);  // the end of a stage drops food and a chest at once
        ASSERT_TRUE(boss.bChallengeDieAni);
        const Vector3 at = boss.Position();
        EXPECT_LT(Distance(Living<Food>().at(0)->Position(), at + Vector3(food, 0)), 1e-6f);
        EXPECT_LT(Distance(Living<GameBox>().at(0)->Position(), at + Vector3(chest, 0)), 1e-5f);
        Entities().ClearAll(true, true);
    }
}

TEST_F(Monsters, OneThatIsPooledMidwayStartsItsNextUseAfresh) {
    SetDummy({{"monsterSpeed", "2"}, {"monsterloseType", "1"}});
    EnterArena();
    // Three ways to be caught in the middle of something: dying, stunned, and both knocked and
    // squashed.
    const std::function<void(Enemy&)> interrupted[] = {
        Kill,
        [](Enemy& monster) {
            monster.AddDeBuff(EDeBuffType::Vertigo, {0, 9});
        },
        [](Enemy& monster) {
            monster.movePrefer = {2, 0};
            monster.OnKnock({0, 1, 0}, 3, 0.3f);
            monster.PlayHit({0, 1, 0});
        },
    };
    for (const auto& start : interrupted) {
        Enemy& monster = Spawn(&group, MoveType::Player, true);
        start(monster);
        // Short enough that the death, the stun and the knock of 0.3 s are still under way when
        // the field is cleared.
        RunFor(0.15f);
        Entities().ClearAll(true, true);
        // Without the same object coming back, the checks below would prove nothing.
        ASSERT_EQ(&Spawn(&group, MoveType::Player, true), &monster);

        // Gives a leftover timer or movement a second to show: a late death would add a kill or
        // drops, and a late knock would move the monster.
        RunFor(1);
        EXPECT_FALSE(monster.Destroyed());
        EXPECT_EQ(Record().killCount, 0);
        EXPECT_TRUE(Entities().AllStatic().empty());
        EXPECT_LT(Distance(monster.Position(), {5, 5, 0}), 0.01f);
        EXPECT_EQ(monster.Body().LocalScale(), Vector3(1));
        EXPECT_EQ(monster.animator->Speed(), 1);
        EXPECT_EQ(monster.MoveSpeed(), 1);
        Entities().ClearAll(true, true);
    }
}

TEST_F(Monsters, TheDeathOfABossClearsTheFieldAndItsCounts) {
    EnterArena();
    Enemy& boss = SpawnMonster(dummyBoss, {-4, 4});
    Spawn(&group);
    Entities().CreateFood({5, -5, 0});
    Kill(boss);
    RunFor(boss.sk->ClipLength("die") - 0.1f);
    // Created while the boss is already dying, to show that the clearing at the end of its
    // animation also takes latecomers.
    Entities().CreateMonster(dummyMonster, rush, &group, {3, 3, 0}, MoveType::Player, {}, false, false);
    EXPECT_EQ(Entities().ExistMonsterCount(dummyMonster, group.group), 2);

    RunFor(0.3f);
    EXPECT_EQ(Entities().AllMove().size(), 2u);
    EXPECT_TRUE(Entities().AllStatic().empty() && Entities().Warns().empty());
    EXPECT_EQ(Entities().ExistMonsterCount(dummyMonster, group.group), 0);
    EXPECT_LT(boss.sk->GetColor().a, 1);
    // The boss is still fading at this point, and the level is decided only when it is released.
    EXPECT_FALSE(Level().HasResult());

    AwaitRelease(boss);
    EXPECT_EQ(Level().result, LevelResult::Win);
    EXPECT_EQ(Record().killCount, 2) << "a boss counts twice";
}

TEST_F(Monsters, ABossEntersAtItsFlagOnlyWhileThatStands) {
    EnterArena();
    const auto entryPoint = [&] {
        // The position passed in is used in neither case: the boss appears at the flag, or in the
        // middle once the flag is gone.
        Entities().CreateMonster(dummyBoss, rush, nullptr, {5, 5, 0}, MoveType::Player, {}, false, false);
        return Entities().nowBoss->Position();
    };
    Entities().CreateBossFlag();
    Entities().Root().FindInChildren<BossFlag>()->GetNode().SetPosition({2, 6, 0});
    EXPECT_EQ(entryPoint(), Vector3(2, 6, 0));
    PlayFor(6);
    EXPECT_EQ(entryPoint(), Vector3());
}

TEST_F(Monsters, AHealStopsAtFullLifeButShowsAllItWasWorth) {
    EnterArena();
    Enemy& boss = SpawnMonster(dummyBoss, {-4, 4});
    Strike(boss, 70);
    boss.BossAddHp(50);
    // 100 - 70 + 50. The next 50 would make 130 and is cut to 100.
    EXPECT_EQ(boss.Life(), 80);
    boss.BossAddHp(50);
    EXPECT_TRUE(boss.IsFull());
    const auto shown = LastGlyphs();
    boss.FlyHurt(50, DamageSkill::None, Damage::Recover);
    EXPECT_EQ(shown, LastGlyphs()) << "50, though only 20 were healed";

    boss.HpTest(true);
    EXPECT_EQ(boss.GetHPRatio(), 1);
}

TEST_F(Monsters, EachStageOfAChallengeHasItsColumnsAndTheOthersTheLastOnes) {
    // With the dummy's 7 damage and 100 life, the first columns give 7 * 2 = 14 and 100 * 5 = 500.
    SetDummy({{"monsterDmg", "7"}});
    SetRow("LevelChallenge", {{"id", std::to_string(arenaLevel)},
                              {"atkRate1", "2"},
                              {"atkRate2", "3"},
                              {"atkRate3", "4"},
                              {"hpRate1", "5"},
                              {"hpRate2", "6"},
                              {"hpRate3", "7"},
                              {"buffId1", "0.5"},
                              {"buffId2", "0.25"},
                              {"buffId3", "0.125"},
                              {"exps1", "[1]"},
                              {"exps2", "[2]"},
                              {"exps3", "[3]"}});
    EnterArena(EEnterGameType::Challenge);
    // Stages count down, so stage 3 reads the first columns and stage 1 the third. Outside 1 to 3
    // the wave's factors apply, with no change to the cooldown, but the experience still comes
    // from the third column.
    const struct {
        int stage;
        int64_t life;
        float attack, cdBuff;
        int exp;
    } cases[] = {
        {3, 500, 14, 0.5f, 1},   {2, 600, 21, 0.25f, 2},
        {1, 700, 28, 0.125f, 3}, {0, 200, 10, 1, 3},  // the wave's own factors, 2 and 1.5
        {4, 200, 10, 1, 3},
    };
    for (const auto& [stage, life, attack, cdBuff, exp] : cases) {
        SCOPED_TRACE(stage);
        Level().ChallengeBossStage = stage;
        const Enemy& monster = Spawn(&group);
        EXPECT_EQ(monster.Life(), life);
        EXPECT_EQ(monster.Attack(), attack);
        EXPECT_EQ(monster.CDBuff(), cdBuff);
        EXPECT_EQ(monster.ExpList().front(), exp);
    }
}

TEST_F(Monsters, AChallengeBossHasThreeLives) {
    SetRow("LevelChallenge", {{"id", std::to_string(arenaLevel)},
                              {"maxAttackHp", "250"},
                              {"hpRate2", "2"},
                              {"hpRate3", "3"},
                              {"buffId2", "0.5"},
                              {"hp1", "20"},
                              {"hp2", "0"},
                              {"exps1", "[1]"},
                              {"probability1", "[1]"}});
    EnterArena(EEnterGameType::Challenge);
    Enemy& boss = SpawnMonster(dummyBoss, {-5, 8});
    const EntityRef<Enemy> ref = &boss;
    Strike(boss, 50);
    // A gem falls for each 20 of the 100 life lost: 50 passes the marks at 20 and 40, and the
    // further 10 reaches the one at 60.
    EXPECT_EQ(Living<Exp>().size(), 2u);
    Strike(boss, 10);
    EXPECT_EQ(Living<Exp>().size(), 3u);
    Enemy& minion = SpawnDummy({5, -8});
    minion.AutoDestroy(DeathReason::Normal);

    for (const int stage : {2, 1}) {
        // The row caps a single hit at 250, which still ends any life but the last one of 300.
        EXPECT_EQ(Strike(boss, 10'000), 250);
        EXPECT_EQ(Level().ChallengeBossStage, stage);
        EXPECT_EQ(boss.GetChallengeHPRatio(), stage + 1);
        EXPECT_EQ(std::ssize(Living<GameBox>()), 3 - stage);
        // For about three seconds the boss takes no damage. Then it stands up with the life and
        // cooldown of the next stage, 100 * 2 or 100 * 3, and is still the same entity, so
        // references to it hold.
        PlayFor(2.9f);
        EXPECT_EQ(Strike(boss, 10), 0);
        PlayFor(0.2f);
        EXPECT_EQ(boss.Life(), stage == 2 ? 200 : 300);
        EXPECT_EQ(boss.CDBuff(), stage == 2 ? 0.5f : 1);
        EXPECT_EQ(ref.Living(), &boss);
    }
    // The minion was told to die before the first life ended, more than six seconds ago, and is
    // still held in that state.
    EXPECT_EQ(minion.State(), EntityState::Die) << "no death ends before the boss's";
    // The last life of 300 outlasts one capped hit, so it takes two.
    Strike(boss, 250);
    Strike(boss, 250);
    EXPECT_TRUE(PlayUntil([] { return Level().result == LevelResult::Win; }));
}

}  // namespace
}  // namespace horde
