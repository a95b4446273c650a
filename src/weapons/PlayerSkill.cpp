#include "weapons/PlayerSkill.h"

#include "battle/GameContext.h"
#include "battle/hero/Player.h"
#include "battle/hero/Role.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/MissingRow.h"
#include "data/records/LevelData.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde {
namespace {

constexpr float blindAimDistance = 5;

/// The hero stands slanted, so a mark's height shows up in its z.
Vector3 OnPlane(const Node* mark) {
    const Vector3 world = Require(mark, "mark on the hero").Position();
    return {world.x, world.y - world.z, 0};
}

float TalentShare(EEvolutionAtt talent) {
    return AppContext::Player().GetTalentAtt(talent, 100);
}

const HeroSkillConfigData& WeaponRow(int id) {
    const HeroSkillConfigData* row = EntityManager::GetSkillCfgById(id);
    if (!row) Fail("no weapon row {}", id);
    return *row;
}

const BulletConfigData& BulletRow(const HeroSkillConfigData& weapon) {
    return RequireRow(EntityManager::GetBulletCfgById(weapon.skillBulletId), HeroSkillConfigDatabase::DATA_PATH,
                      weapon.skillID, "skillBulletId", weapon.skillBulletId, BulletConfigDatabase::DATA_PATH);
}

/// The weapon that a super replaces, or the row itself for any other weapon; null for a super whose base has no row.
const HeroSkillConfigData* BaseRowOf(const HeroSkillConfigData& weapon) {
    return weapon.superSkill == weapon.skillID ? EntityManager::GetSkillCfgById(weapon.commonSkill) : &weapon;
}

}  // namespace

void PlayWeaponSound(ESoundConfig sound, bool bInterval) {
    MainAudioManager::Instance().PlaySound(sound, {}, false, bInterval);
}

Player& PlayerSkill::Hero() {
    return Entities().Hero();
}

EntityManager& PlayerSkill::Entities() {
    return GameContext::Entity();
}

bool PlayerSkill::bChangeUse() {
    return !Hero().BInitSkill();
}

SetupArgs PlayerSkill::SetupForEntities() {
    return {cfg->skillBulletId, skillId, shared_from_this()};
}

// Statistics

PlayerSkill::Rows PlayerSkill::RowsOf(int id) {
    Rows rows;
    rows.weapon = &WeaponRow(id);
    rows.bullet = &BulletRow(*rows.weapon);
    if (rows.weapon->superSkill != id) return rows;
    const int base = rows.weapon->commonSkill;
    rows.base = &RequireRow(EntityManager::GetSkillCfgById(base), HeroSkillConfigDatabase::DATA_PATH, id, "commonSkill",
                            base, HeroSkillConfigDatabase::DATA_PATH,
                            "its superSkill is its own skillID, which makes it a super weapon; a super's commonSkill "
                            "names the weapon that it replaces");
    rows.baseBullet = &BulletRow(*rows.base);
    return rows;
}

const HeroSkillConfigData& PlayerSkill::SuperOf(const HeroSkillConfigData& weapon) {
    return RequireRow(EntityManager::GetSkillCfgById(weapon.superSkill), HeroSkillConfigDatabase::DATA_PATH,
                      weapon.skillID, "superSkill", weapon.superSkill, HeroSkillConfigDatabase::DATA_PATH);
}

bool PlayerSkill::IsMainWeapon(const HeroSkillConfigData& weapon) {
    // The super of a main weapon is one too, even if its own rows do not say so.
    const HeroSkillConfigData* base = BaseRowOf(weapon);
    return weapon.isInitialWeapon || (base && base->isInitialWeapon);
}

const HeroSkillAnimationData* PlayerSkill::ClipsOf(const HeroSkillConfigData& weapon) {
    const ConfigManager& config = AppContext::Config();
    if (const HeroSkillAnimationData* own = config.GetSkillAnimationCfgById(weapon.skillID)) return own;
    const HeroSkillConfigData* base = BaseRowOf(weapon);
    return base ? config.GetSkillAnimationCfgById(base->skillID) : nullptr;
}

void PlayerSkill::SetLevel(int level) {
    Level = level;
    ComputeProper();
}

void PlayerSkill::ComputeProper() {
    InitData(skillId);
    ComputeProperComplete();
}

void PlayerSkill::InitData(int id) {
    skillId = id;
    const Rows rows = RowsOf(id);
    cfg = rows.weapon;
    bulletCfg = rows.bullet;
    bSuper = rows.base != nullptr;
    if (cfg->isInitialWeapon) cdType = EPlayerCDShowType::CDBar;

    // VertigoProbability and Repel are not reset: they pile up with every recompute.
    _baseCD = FlySpeed = AttackSpeed = BombRange = ExistTime = AttackRange = Magnification = LifeTime = 0;
    MaxAttackCnt = AttackPenetrate = 0;
    CriticalHitRate = 0;
    BulletSize = bulletCfg->size.at(0);
    AddRow(*bulletCfg);
    if (bSuper) AddRow(*rows.baseBullet);
    OwlRange = AttackRange;
    originBombRange = BombRange;

    if (_bChangeUse) {
        SpringbackCnt = 0;
        bShoot = false;
        cd = 0;
        attackCnt = MaxAttackCnt;
    }
    _owlRange = _laserScale = _lvCD = _lvLifeTime = _lvFlySpeed = _lvBulletSize = 0;
    ApplyUpgrades(bSuper ? cfg->commonSkill : id);
}

void PlayerSkill::AddRow(const BulletConfigData& row) {
    _baseCD += row.cd;
    FlySpeed += row.flySpeed;
    MaxAttackCnt += row.attackCnt;
    AttackSpeed += row.attackSpeed;
    BombRange += row.explosionRange;
    AttackPenetrate += row.penetrateNum;
    ExistTime += row.explosionRangeTime;
    AttackRange += row.attackRange;
    Magnification += row.magnification;
    LifeTime += row.flyTime;
}

void PlayerSkill::ApplyUpgrades(int baseId) {
    const std::vector<int>* taken = Saved<LevelData>().GetSkillAttById(baseId);
    if (!taken) return;
    // The n-th time that an attribute was taken reads level row n, at whatever level that was.
    OrderedMap<int, int> attDic;
    for (const int attribute : *taken) {
        const int times = ++attDic.FindOrAdd(attribute);
        ApplyUpgrade(static_cast<Property>(attribute), Entities().GetSkillAttVal(baseId + times, attribute));
    }
}

void PlayerSkill::ApplyUpgrade(Property attribute, float value) {
    const auto addWhole = [value](int& count) { count = WrappingAdd(count, Saturate<int>(value)); };
    switch (attribute) {
        case Property::None: break;
        case Property::BulletNum: AddShots(Saturate<int>(value)); break;
        case Property::AttackCD: _lvCD += value; break;
        case Property::AttackPenetrate: addWhole(AttackPenetrate); break;
        case Property::BombRange:
        case Property::ExistRange: BombRange *= 1 + value; break;
        case Property::SpringbackCnt: addWhole(SpringbackCnt); break;
        case Property::FlySpeed: _lvFlySpeed += value; break;
        case Property::BulletSize: _lvBulletSize += value; break;
        case Property::ExistTime: ExistTime *= 1 + value; break;
        case Property::AttackRange: AttackRange *= 1 + value; break;
        case Property::Attack: Magnification += value; break;
        case Property::VertigoProbability: VertigoProbability += value; break;
        case Property::Repel: Repel += value; break;
        case Property::CriticalHitRate: CriticalHitRate += value; break;
        case Property::LifeTime: _lvLifeTime += value; break;
        case Property::OwlRange: _owlRange += value; break;
        case Property::LaserScale: _laserScale += value; break;
    }
}

void PlayerSkill::AddShots(int count) {
    attackCnt = MaxAttackCnt = WrappingAdd(MaxAttackCnt, count);
}

void PlayerSkill::ComputeProperComplete() {
    RefreshCD();
    LifeTime *= 1 + _lvLifeTime;
    FlySpeed = (FlySpeed + _lvFlySpeed) * (1 + TalentShare(EEvolutionAtt::BulletSpeed));
    OwlRange *= 1 + _owlRange;
    const float rowSize = bulletCfg->size.at(0);
    BulletSize =
        bulletCfg->bBulletScale ? BulletSize * (1 + _lvBulletSize + TalentShare(EEvolutionAtt::BulletSize)) : rowSize;
    BombRange += originBombRange * (BulletSize / rowSize - 1);

    // A new or upgraded weapon fires at once; one rebuilt from the record waits out its cooldown.
    if (bChangeUse() && _bChangeUse && attackCnt == MaxAttackCnt) TriggerShoot();
}

void PlayerSkill::RefreshCD() {
    MaxCD = _baseCD * Hero().UseExCDReduce(1 + _lvCD);
}

// The rhythm

void PlayerSkill::Init() {
    ForgetBurst();
    bWaitPlayShootComplete = false;

    if (!IsMainWeapon(*cfg)) return;
    animationCfg = ClipsOf(*cfg);
    if (!animationCfg) Fail("no animation row for weapon {}", skillId);

    Player& hero = Hero();
    if (!hero.role->HasMainSkill()) hero.role->SetMainSkill(*this);
    hero.Play(GameContext::Level().bDown ? animationCfg->runUp : animationCfg->idleUp, RoleBehaviorType::Idle);
}

void PlayerSkill::Tick(float dt) {
    bShoot ? TickBurst(dt) : TickCooldown(dt);
}

void PlayerSkill::TickBurst(float dt) {
    if (attackCnt < 1) {
        ResetShoot();
        OneAttackComplete();
        return;
    }
    interval += dt;
    if (interval < AttackSpeed) return;
    interval -= AttackSpeed;
    --attackCnt;
    Shoot();
}

void PlayerSkill::TickCooldown(float dt) {
    cd += dt;
    if (cd < MaxCD) return;
    cd -= MaxCD;
    bShoot = true;
    --attackCnt;
    if (attackCnt < 1 || AttackSpeed > 0) return Shoot();
    for (; attackCnt >= 0; --attackCnt) Shoot();
}

void PlayerSkill::OneAttackComplete() {
    ForgetBurst();
}

void PlayerSkill::ForgetBurst() {
    curCnt = 0;
    attackDir = {};
    ignoreList.clear();
    bPlayShootAni = false;
}

void PlayerSkill::ResetShoot() {
    bShoot = false;
    attackCnt = MaxAttackCnt;
    interval = 0;
}

void PlayerSkill::TriggerShoot() {
    ResetShoot();
    cd = MaxCD;
}

bool PlayerSkill::PlayAnimation(bool bRepeatedly) {
    if (bPlayShootAni && !bRepeatedly) return false;
    bPlayShootAni = true;
    bWaitPlayShootComplete = true;
    const HeroSkillAnimationData& clips = Require(animationCfg, "animation row of a main weapon");
    const std::string& clip = GameContext::Level().bDown ? clips.runAttackUp : clips.idleAttackUp;
    Hero().Play(clip, RoleBehaviorType::Shoot);
    shootTime = Hero().GetAnimaDuration(clip);
    return true;
}

// Aiming

Vector3 PlayerSkill::GetShootPos() {
    return OnPlane(Hero().shootPoint);
}

Vector3 PlayerSkill::GetArrowPos() {
    return OnPlane(Hero().arrow);
}

Entity* PlayerSkill::FindTarget() const {
    return bulletCfg->findCloest ? Hero().FindCloestInRange(AttackRange) : Hero().GetAttackRangeEntity(AttackRange);
}

Vector3 PlayerSkill::BlindAim() {
    return GetShootPos() + blindAimDistance * Entity::RandomShootDir();
}

Vector3 PlayerSkill::FindAttackPos() const {
    const Entity* target = FindTarget();
    return target ? target->Position() : BlindAim();
}

float PlayerSkill::FanSteps(int k) const {
    const int pair = k / 2;
    const bool even = k % 2 == 0;
    if (MaxAttackCnt % 2 != 0) return static_cast<float>(even ? -pair : pair + 1);
    return (static_cast<float>(pair) + 0.5f) * (even ? 1.0f : -1.0f);
}

}  // namespace horde
