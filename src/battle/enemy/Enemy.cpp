// A monster's set-up, its values and its frame.
#include "battle/enemy/Enemy.h"

#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/MoveEnemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/MissingRow.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainChapterManager.h"
#include "monsters/skills/SkillGroup.h"

namespace horde {
namespace {

constexpr int64_t testLife = 999'999;

// Accepts null, so a monster may lack any of its optional nodes.
void Show(Node* node, bool visible) {
    if (node) node->SetActive(visible);
}

/// Null outside a challenge.
const LevelChallengeData* ChallengeRow() {
    const MainChapterManager& chapter = AppContext::Chapter();
    if (chapter.BattleType() != EEnterGameType::Challenge) return nullptr;
    return &Require(AppContext::Config().GetLvChallengeCfgById(chapter.BattleLvId()), "challenge row");
}

/// Null outside a daily-gold battle.
const DailyChallengeData* DailyGoldRow() {
    const MainChapterManager& chapter = AppContext::Chapter();
    if (chapter.BattleType() != EEnterGameType::DailyGold) return nullptr;
    return &Enemy::DailyGoldRowOf(chapter.SelectChapterId());
}

}  // namespace

const DailyChallengeData& Enemy::DailyGoldRowOf(int chapterId) {
    return RequireRow(AppContext::Config().GetDailyChallengeCfgById(chapterId), LevelConfigDatabase::DATA_PATH,
                      chapterId, "id", chapterId, DailyChallengeDatabase::DATA_PATH,
                      "a gold battle takes its monsters' factors from the row of the chapter played last");
}

namespace {

/// The stages count down from 3, while the row's columns count up from 1.
template <class T>
const T& ForStage(const T& column1, const T& column2, const T& column3) {
    const int stage = GameContext::Level().ChallengeBossStage;
    // Any stage other than 3 or 2 reads the last column.
    return stage == 3 ? column1 : stage == 2 ? column2 : column3;
}

}  // namespace

HORDE_COMPONENT(MoveEnemy);

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::OnCreate() {
    // Half the sprite's width serves as the unscaled radius: a width of 1.2 gives 0.6.
    // ChangeEnemySize starts from it.
    _colliderSize = Require(spSize, "spSize of a monster").Size().x / 2;
    if (scaleNode) shadow = scaleNode->Find("jiaoxia");
    // Without an animator, neither the death sprite nor the list of body sprites is filled in.
    if (!animator) return;
    if (const Node* die = animator->GetNode().Find("die")) dieNode = die->FindComponent<SpriteRenderer>();
    sprites = animator->GetNode().FindAllInChildren<SpriteRenderer>();
    // The death sprite is taken out, so whatever goes through `sprites` leaves it alone.
    std::erase(sprites, dieNode);
}

// Arguments are read by position, so callers must keep this order. Only the group, at 1, may be
// absent. The order of the steps matters as well: the row, the challenge and the group must be
// known before attack and life are worked out from them.
void Enemy::InitProp(const SetupArgs& o) {
    const auto& rush = Require(o.Get<const LevelProcessConfigData*>(0), "process row of a monster");
    const auto* group = o.Find<const LevelGroupConfigData*>(1);
    config = &Require(o.Get<const MonsterConfigData*>(2), "monster row");
    moveType = o.Get<MoveType>(3);
    AutoDiePosition = o.Get<Vector2>(4);
    createFood = o.Get<bool>(5);
    createBox = o.Get<bool>(6);
    parameter = o;
    challengeCfg = ChallengeRow();

    ResetForUse();
    ReadGroup(rush, group ? *group : nullptr);
    enemyId = config->monsterID;
    SetIsBoss(config->monsterType == MonsterType::Boss);
    // Must be stored before the attack is computed, since DmgRatio falls back on it.
    dmgRatio = rush.dmgRatio;
    _defense = 0;
    _attack = static_cast<float>(ToInt(DmgRatio() * static_cast<float>(config->monsterDmg)));
    // Rounded up, so a small factor still leaves some life: 5 * 0.3 = 1.5 becomes 2. All three
    // values start out equal.
    _life = totalHP = challengeHP = Saturate<int64_t>(std::ceil(HpRate() * static_cast<float>(config->monsterHp)));
    _speed = config->monsterSpeed * rush.speedRatio;
    _debuffResistance = config->debuffResistance;
    _knockBackResistance = config->knockBackResistance;
    SetFirstRate(config->rushlevel);
    SetRate(config->rushlevel);

    BuildGroups();
    // Comes last, because the life bar is drawn from the row and the life set above.
    ResetLooks();
}

// Clears what an earlier use of the same object left behind. The knock timer is cancelled first,
// so that it cannot go off during the new life. A leftover `bChallengeDieAni` would make Logic
// return at once in every frame.
void Enemy::ResetForUse() {
    CancelKnockTimer();
    knocking = false;
    movePrefer = {};
    exSlow = 0;
    liveTimer = 0;
    hasSkillAddHp = false;
    bChallengeDieAni = false;
    death = DeathReason::Normal;
    aniState = EnemyAniState::None;
}

// A monster without a group counts as common, has group number -1 and size 1, and takes its life
// factor straight from the process row.
void Enemy::ReadGroup(const LevelProcessConfigData& rush, const LevelGroupConfigData* group) {
    inWave = group != nullptr;
    monsterType = group ? group->monsterType : MonsterType::Common;
    groupNo = group ? group->group : -1;
    baseHpRate = group ? GameContext::Level().ComputeHpRatio(rush, *group) : rush.endHpRatio;
    InitEnemySize(group ? group->scaleSize : 1);
    isBoss = monsterType == MonsterType::Boss;
    // A negative `sid` means there is no avoidance agent to register.
    if (isBoss && sid >= 0) avoidance::Simulator::Instance().addBoss(sid);
}

void Enemy::ResetLooks() {
    GetNode().SetLocalEuler({slant, 0, 0});
    Show(xuanyun, false);
    Show(jiansu, false);
    // Set either way rather than only switched on, so a reused object loses the ring of its former
    // rank.
    Show(imgRing, monsterType == MonsterType::Elite);
    // Shown again for an elite too: a pooled object may have served a monster of another rank before.
    if (hpBar) Show(hpBar->Parent(), ShowHP());
    UpdateHP();
    StopHit();
    SetSkeletonAlpha(1);
    ShowShadow(true);
    ClearWhite();
    EnableAllRender(true);
}

// Empty outside a challenge and for any stage but 1 to 3; callers then use their ordinary values.
// Stages run against the columns: stage 3 reads the first set and stage 1 the third.
std::optional<Enemy::ChallengeStage> Enemy::CurrentStage() const {
    if (!challengeCfg) return std::nullopt;
    const LevelChallengeData& row = *challengeCfg;
    switch (GameContext::Level().ChallengeBossStage) {
        case 3: return ChallengeStage{row.atkRate1, row.hpRate1, row.buffId1};
        case 2: return ChallengeStage{row.atkRate2, row.hpRate2, row.buffId2};
        case 1: return ChallengeStage{row.atkRate3, row.hpRate3, row.buffId3};
        default: return std::nullopt;
    }
}

float Enemy::DmgRatio() const {
    // A daily-gold battle takes precedence, then the challenge stage, and last the ratio from the
    // process row.
    if (const DailyChallengeData* daily = DailyGoldRow()) return daily->monsterAttackRate;
    const std::optional<ChallengeStage> stage = CurrentStage();
    return stage ? stage->atkRate : dmgRatio;
}

float Enemy::HpRate() const {
    // Follows the same precedence as the damage, ending at the factor that ReadGroup worked out.
    if (const DailyChallengeData* daily = DailyGoldRow()) return daily->monsterHpRate;
    const std::optional<ChallengeStage> stage = CurrentStage();
    return stage ? stage->hpRate : baseHpRate;
}

float Enemy::CDBuff() const {
    const std::optional<ChallengeStage> stage = CurrentStage();
    // With no current stage the factor is 1, which changes nothing.
    return stage ? stage->cdBuff : 1;
}

std::span<const int> Enemy::ExpList() const {
    return challengeCfg ? ForStage(challengeCfg->exps1, challengeCfg->exps2, challengeCfg->exps3) : config->exp;
}

std::span<const int> Enemy::ExpRatioList() const {
    // Outside a challenge, a monster that belongs to no group gets an empty list.
    if (!challengeCfg) return inWave ? config->expRatio : std::span<const int>();
    return ForStage(challengeCfg->probability1, challengeCfg->probability2, challengeCfg->probability3);
}

float Enemy::GetHPRatio() const {
    // A monster without life would give NaN, which the damage formula would turn into a hit of nothing.
    return totalHP == 0 ? 0 : std::min(static_cast<float>(Life()) / static_cast<float>(totalHP), 1.0f);
}

int Enemy::GetChallengeHPRatio() const {
    // While the challenge death animation runs, the answer is one higher: stage 2 reads as 3.
    return GameContext::Level().ChallengeBossStage + (bChallengeDieAni ? 1 : 0);
}

bool Enemy::ShowHP() const {
    return hpBar && config->monsterType == MonsterType::Elite;
}

void Enemy::HpTest(bool isMax) {
    // `totalHP` stays as it was, so the shown ratio does not rise above full.
    _life = isMax ? testLife : totalHP;
}

void Enemy::ChangeEnemySize(float scale, bool isFirst) {
    // The first call scales the collider's own size; later ones scale the current size and so add
    // up. From 0.6, a first scale of 1.5 gives 0.9, and a later one of 2 gives 1.8.
    _size = (isFirst ? _colliderSize : Size()) * scale;
    if (isFirst && scaleNode) scaleNode->SetLocalScale(scale);
    SpriteRenderer& outline = Require(spSize, "spSize of a monster");
    outline.GetNode().SetActive(ShowsOutlines());
    // The size is a radius, so the outline is twice as wide.
    if (ShowsOutlines()) outline.SetSize(Vector2(2 * Size()));
    // The avoidance agent has to follow, or the crowd would keep its distance from the old size.
    if (sid >= 0) SetRadius(Size());
}

// The largest slow value is never below 1, so resistance makes a slowed monster slower still.
float Enemy::MoveSpeed() const {
    if (HasDebuff(EDeBuffType::Freeze) || HasDebuff(EDeBuffType::Vertigo)) return 0;
    // A slow value of 1, resistance 0.4 and `exSlow` 0.1 leave half the speed. A sum of 1 or more
    // stops the monster instead of driving it backwards.
    const float factor = 1 - GetDebuffVal(EDeBuffType::ReduceSpeed, true) * DebuffResistance() - exSlow;
    return factor > 0 ? Speed() * factor : 0;
}

Vector3 Enemy::Destination() const {
    return moveType == MoveType::Player ? GameContext::Entity().Hero().Position() : Vector3(AutoDiePosition, 0);
}

void Enemy::CloseToDestination() {
    // Reaching the goal ends only those monsters that walk to a fixed point; those that hunt the
    // player carry on.
    if (moveType != MoveType::Player) AutoDestroy(DeathReason::Suicide);
}

float Enemy::GetToPlayerDistance() const {
    // This is the squared distance, so it must be compared with squared ranges: 3 away gives 9.
    return SqrLength(GameContext::Entity().Hero().Position() - _position);
}

void Enemy::Logic(float delta) {
    // During the challenge death animation everything here stands still: skills, debuffs, the
    // lifetime and the bar.
    if (bChallengeDieAni) return;
    if (_curGroup) _curGroup->Tick();
    RefreshDeBuff(delta);
    if (moveType != MoveType::Player) {
        // Only monsters that do not hunt the player have a limited lifetime.
        liveTimer += delta;
        if (liveTimer >= GameConfig::AutoDestroyTime) Destroy();
    }
    UpdateHP();
    // The extra slowing lasts a single frame, so its source has to set it again in each one.
    exSlow = 0;
}

void Enemy::UpdateHP() {
    if (!ShowHP()) return;
    const Vector3 scale = hpBar->LocalScale();
    // Only the width follows the life. The clamp keeps a negative life from turning the bar inside
    // out.
    hpBar->SetLocalScale({Clamp01(GetHPRatio()), scale.y, scale.z});
}

void Enemy::SyncArea() {
    // A monster enters one list at most, and colliding takes precedence over triggering.
    if (IsCollide()) {
        MyArea().enemyColliders.push_back(this);
    } else if (IsTrigger()) {
        MyArea().playerTriggers.push_back(this);
    }
}

bool Enemy::CheckCollision(Entity& /*other*/) {
    // Not meant to be called on a monster: it logs an error and reports no collision.
    Debug::LogError("错误使用");
    return false;
}

void Enemy::AddDeBuff(EDeBuffType debuff, DebuffParams p) {
    // Resistance of 1 or more keeps out slowing and vertigo altogether. All other debuffs,
    // freezing among them, get through whatever the resistance.
    const bool resistible = debuff == EDeBuffType::ReduceSpeed || debuff == EDeBuffType::Vertigo;
    if (!resistible || DebuffResistance() < 1) Entity::AddDeBuff(debuff, p);
}

void Enemy::Play(ERoleState state, bool bVisible) {
    if (state == ERoleState::reduceSpeed) Show(jiansu, bVisible);
    // Slowing only switches its own sign on or off. The steps below, which halt and restart the
    // animation, belong to `xuanyun` alone.
    if (state != ERoleState::xuanyun) return;
    Show(xuanyun, bVisible);
    if (bVisible) {
        OnFrozen();
    } else {
        OnEndFrozen();
    }
}

void Enemy::OnFrozen() {
    if (animator) animator->SetSpeed(0);
    SetSkAnimationSpeed(sk, 0);
}

void Enemy::OnEndFrozen() {
    // Returns to normal speed, not to whatever speed was set before the halt.
    if (animator) animator->SetSpeed(1);
    SetSkAnimationSpeed(sk, 1);
}

void Enemy::ShowShadow(bool bShow) {
    Show(shadow, bShow);
}

void Enemy::ScaleShadow(float scale) {
    if (shadow) shadow->SetLocalScale(scale);
}

void Enemy::PlayBarrage(int /*type*/, float /*duration*/) {
    MainAudioManager& audio = MainAudioManager::Instance();
    // The sound depends on rank alone; any rank but elite and common makes none, and both
    // arguments are ignored.
    if (monsterType == MonsterType::Elite) audio.PlaySound(ESoundConfig::MonsterBulletsCreateMulti);
    if (monsterType == MonsterType::Common) audio.PlaySound(ESoundConfig::MonsterBulletsCreate);
}

}  // namespace horde
