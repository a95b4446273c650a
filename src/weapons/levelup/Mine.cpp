/*
 * Lays mines near the hero and sends out robots that walk to monsters; both blow up after a
 * countdown. Until it has started, Logic looks for a monster within Size(), and a mine also
 * watches its age; from then on Logic just acts on the events that Advance returns. Blast hurts
 * the monsters in range and shows the explosion, and Over destroys the bullet once the smoke has
 * had its time. The skills add nothing while their list is at the cap.
 */
#include "weapons/levelup/Mine.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "weapons/Blast.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float smokeSeconds = 1.333f;
constexpr float wallMargin = 1;
constexpr float nearestMine = 0.2f;  // from the hero
constexpr float mineBlastScale = 1.3f;
constexpr float mineBlastLift = 0.2f;
constexpr float strollDistance = 5;
constexpr float runClipPerSpeed = 0.5f;

Vector3 AwayFromWalls(Vector3 point) {
    const float maxX = std::abs(GameConfig::MinX) - wallMargin;
    const float maxY = std::abs(GameConfig::MinY) - wallMargin;
    return {Clamp(point.x, -maxX, maxX), Clamp(point.y, -maxY, maxY), 0};
}

/// The weapon's range has grown with the size once already; these blasts grow with it twice.
float BlastRadius(float size, const BulletConfigData& row, const PlayerSkill& weapon) {
    // A size of 3 over a row size of 1.5 doubles a BombRange of 4 to 8.
    return size / row.size.at(0) * weapon.BombRange;
}

}  // namespace

HORDE_WEAPON(HeroSkill::Mine, MineSkill);
HORDE_WEAPON(HeroSkill::ExplodRobot, ExplodRobotSkill);
HORDE_COMPONENT(MineBullet);
HORDE_COMPONENT(ExplodRobotBullet);

void MineSkill::Shoot() {
    if (bulletList.Count() >= GameSkillConfig::RobotMaxCnt) return;
    bulletList.Add(Create<MineBullet>("MineBullet", Hero().Position())).InitData();
}

void ExplodRobotSkill::Shoot() {
    if (bulletList.Count() < GameSkillConfig::RobotMaxCnt) {
        bulletList.Add(Create<ExplodRobotBullet>("ExplodRobotBullet", Hero().Position())).InitData();
    }
    // curCnt goes up even when the cap lets no robot out, so the beep marks the burst's first
    // shot, not a new robot.
    if (curCnt++ == 0) PlayWeaponSound(ESoundConfig::fx_ShortBeep);
}

// The countdown

void BlastCountdown::Start(Animator& animator, std::string_view clip) {
    waitExplosion = true;
    // Playing at the clip's length over the countdown makes both end together: a clip of 3 seconds
    // and a countdown of 1.5 give speed 2.
    Entity::PlayAnimation(&animator, clip, animator.ClipLength(clip) / GameSkillConfig::ExplosionCountdown);
}

BlastCountdown::Event BlastCountdown::Advance(float delta) {
    explosionCountdownTime += delta;
    // One clock serves both stages. It is set back to zero when Blast is returned, so the smoke
    // gets its full time, and bBomb keeps Blast from being returned twice.
    if (bBomb) return explosionCountdownTime >= smokeSeconds ? Event::Over : Event::None;
    if (explosionCountdownTime < GameSkillConfig::ExplosionCountdown) return Event::None;
    bBomb = true;
    explosionCountdownTime = 0;
    return Event::Blast;
}

// The mine

void MineBullet::OnCreate() {
    mineScale = Require(Ani, "Ani of a mine").GetNode().LocalScale().x;
}

void MineBullet::InitProp(const SetupArgs& o) {
    PlayerTrigger::InitProp(o);
    const Vector3 heading = RandomShootDir();
    // Replaces the hero's position that the mine was created with. Near a wall the clamp can bring
    // the mine closer to the hero than nearestMine.
    _position = AwayFromWalls(PlayerSkill::Hero().Position() + heading * Random::Range(nearestMine, AttackRange()));
}

void MineBullet::InitData() {
    _size = skill->BulletSize;
    explosionRange = BlastRadius(_size, Require(cfg, "bullet row"), *skill);
    countdown = {};
    liveTime = 0;
    lifeTime = FlyTime();

    Node& picture = Require(Ani, "Ani of a mine").GetNode();
    picture.SetLocalScale(mineScale);
    picture.SetLocalPosition({});
    PlayAnimation(Ani, "jiqiren_1_daiji");
    PlayWeaponSound(ESoundConfig::Maidilei);
}

void MineBullet::SyncArea() {
    MyArea().enemyTriggers.push_back(this);
}

void MineBullet::Logic(float delta) {
    if (!countdown.Started()) {
        liveTime += delta;
        // A mine that runs out of time goes off as well, rather than just vanishing.
        if (liveTime >= lifeTime || FindCloestInRange(Size())) CountdownExplosion();
        return;
    }
    const BlastCountdown::Event event = countdown.Advance(delta);
    if (event == BlastCountdown::Event::Blast) OnBomb();
    if (event == BlastCountdown::Event::Over) Destroy();
}

void MineBullet::CountdownExplosion() {
    Collision = false;
    countdown.Start(*Ani, "jiqiren_1_dilei");
}

void MineBullet::OnBomb() {
    // The qualified name runs PlayerTrigger's OnTrigger directly, without virtual dispatch.
    ForEachInBlast(*this, explosionRange, {}, [this](Entity& monster) { PlayerTrigger::OnTrigger(monster); });
    // The outline shows the blast itself, which has grown with the mine.
    Require(testTr, "testTr of a mine").SetLocalScale(2 * explosionRange);
    Ani->GetNode().SetLocalScale(mineBlastScale);
    Ani->GetNode().SetLocalPosition({0, mineBlastLift, 0});
    PlayAnimation(Ani, "jiqiren_1");
    PlayWeaponSound(ESoundConfig::DiLeiBaoZha);
}

// The robot

void ExplodRobotBullet::OnCreate() {
    mineScale = Require(Ani, "Ani of a robot").GetNode().LocalScale().x;
}

void ExplodRobotBullet::InitData() {
    BAutoDestroy = TimeAutoDestroy = Collision = false;
    explosionRange = BlastRadius(Size(), *cfg, *skill);
    countdown = {};
    FindTarget();
    SetDir();

    Require(Ani, "Ani of a robot").GetNode().SetLocalScale(mineScale);
    Require(jiaoxia, "jiaoxia of a robot").SetActive(true);
    PlayAnimation(Ani, "jiqiren_2_run", runClipPerSpeed * Speed());
}

void ExplodRobotBullet::FindTarget() {
    Entity* monster = ChooseMonster();
    targetEntity = monster;
    targetPos = monster ? monster->Position() : AwayFromWalls(_position + strollDistance * RandomShootDir());
}

/// A boss before an elite before any other. A monster too big for the grid's cells is not seen.
Entity* ExplodRobotBullet::ChooseMonster() {
    eliteList.clear();
    commonEnemyList.clear();
    Grid& grid = GameContext::Entity().Areas;
    for (int x = 0; x < grid.Columns(); ++x) {
        for (int y = 0; y < grid.Rows(); ++y) {
            for (Entity* body : grid.At(x, y).enemyColliders) {
                const Enemy* monster = body->Destroyed() ? nullptr : body->AsEnemy();
                if (!monster) continue;
                // The first boss met ends the search; the other two groups need the whole grid
                // before a random pick.
                if (monster->monsterType == MonsterType::Boss) return body;
                (monster->monsterType == MonsterType::Elite ? eliteList : commonEnemyList).push_back(body);
            }
        }
    }
    const std::vector<Entity*>& candidates = eliteList.empty() ? commonEnemyList : eliteList;
    return candidates.empty() ? nullptr : Util::RandomValue(candidates);
}

void ExplodRobotBullet::SetDir() {
    direction = Normalized(targetPos - _position);
    // The size is read from z because the sign of x does the mirroring; read from x, it would be
    // negative after a step to the right.
    const float size = root->LocalScale().z;
    const bool goesLeft = Util::GetAngle(targetPos, _position) > 0;
    root->SetLocalScale({goesLeft ? size : -size, size, size});
}

void ExplodRobotBullet::Logic(float delta) {
    if (!countdown.Started()) {
        Walk(delta);
        if (FindCloestInRange(Size())) CountdownExplosion();
        return;
    }
    const BlastCountdown::Event event = countdown.Advance(delta);
    if (event == BlastCountdown::Event::Blast) OnBomb();
    if (event == BlastCountdown::Event::Over) Destroy();
}

void ExplodRobotBullet::Walk(float delta) {
    // While the target lives, the heading follows it. After its death the robot still walks to the
    // last place it was seen at before it chooses again.
    if (const Entity* monster = targetEntity.Living()) {
        targetPos = monster->Position();
        SetDir();
        return Bullet::Logic(delta);
    }
    // The place before the step is kept to tell whether the step crossed the point. With the point
    // at 5, going from 4.9 to 5.1 gives -0.1 * 0.1, which is negative, so the robot has arrived;
    // from 4 to 4.2 gives -1 * -0.8, which is positive, so it walks on.
    const Vector3 before = _position;
    Bullet::Logic(delta);
    // A step that ends right on the point has arrived too: no later one would cross it.
    if (Dot(before - targetPos, _position - targetPos) > 0) return;
    _position = targetPos;
    FindTarget();
    SetDir();
}

void ExplodRobotBullet::CountdownExplosion() {
    if (!countdown.Started()) countdown.Start(*Ani, "jiqiren_2_bao");
}

void ExplodRobotBullet::OnBomb() {
    ForEachInBlast(*this, explosionRange, {}, [this](Entity& monster) { PlayerTool::OnTrigger(monster); });
    jiaoxia->SetActive(false);
    testTr->SetActive(false);
    Ani->GetNode().SetLocalScale(1);
    PlayAnimation(Ani, "jiqiren_2");
    PlayWeaponSound(ESoundConfig::Skill_baozha1);
}

}  // namespace horde
