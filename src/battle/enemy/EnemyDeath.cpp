// From the loss of a monster's life to its pool: challenge stages, the death animation, drops and the kill counts.
#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "battle/pickups/Exp.h"
#include "battle/pickups/Gold.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/EquipEffects.h"
#include "data/ItemPropData.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainOfflineManager.h"

namespace horde {
namespace {

// The pause in which a challenge boss stands stunned between two stages.
constexpr float stageBreakSeconds = 3;
constexpr float whiteSeconds = 0.3f;
constexpr Color unlit{0, 0, 0, 0};
constexpr float noSideBelow = 1e-5f;  // of each component of the food's offset

void PlaySound(ESoundConfig sound) {
    MainAudioManager::Instance().PlaySound(sound);
}

// The length is drawn evenly, not by area, so the points crowd towards the centre. The z component
// stays 0, and the distance never exceeds the radius.
Vector3 Scatter(float radius) {
    const float length = Random::Range(0.0f, radius);
    const float angle = Random::Range(0.0f, 2 * pi);
    return {length * std::cos(angle), length * std::sin(angle), 0};
}

/// An index drawn among the positive weights; none when there are none.
std::optional<size_t> DrawKind(std::span<const int> weights) {
    // Weights of 1, 0 and 3 sum to 4 and give shares of 0.25 and 1: a draw of 0.2 answers index 0,
    // and 0.6 answers index 2. Skipping weights that aren't positive keeps a draw of 0 from
    // picking them, and also avoids the division when the sum is 0.
    int64_t sum = 0;
    for (const int weight : weights) sum += std::max(weight, 0);
    const float draw = Random::Range(0.0f, 1.0f);
    int64_t running = 0;
    for (size_t kind = 0; kind < weights.size(); ++kind) {
        if (weights[kind] <= 0) continue;
        running += weights[kind];
        if (static_cast<float>(running) / static_cast<float>(sum) >= draw) return kind;
    }
    return std::nullopt;
}

}  // namespace

// The value is stored as given, so life may fall below 0. A loss that ends a challenge stage but
// not the boss still goes on to HpChange.
void Enemy::SetLife(int64_t value) {
    _life = value;
    if (value <= 0 && CheckDie()) {
        Destroy();
    } else {
        HpChange();
    }
}

// Answers whether the loss of life is final, and for a challenge boss also uses up a stage, so it
// must run just once for each life lost. With the counter at 3 it falls to 2 and the next stage is
// prepared; at 1 it falls to 0 and the boss dies.
bool Enemy::CheckDie() {
    if (!challengeCfg || !isBoss) return true;
    // Hits during the pause find the life still at or below 0; without this they would use up
    // further stages.
    if (bChallengeDieAni) return false;
    if (--GameContext::Level().ChallengeBossStage <= 0) return true;
    ChallengeNextStage();
    return false;
}

void Enemy::HpChange() {
    if (challengeCfg) CreateChallengeExp();
}

void Enemy::CreateChallengeExp() {
    const int stage = GameContext::Level().ChallengeBossStage;
    // The counter runs down, so 1 is the last stage and takes hp3.
    const int step = stage == 1 ? challengeCfg->hp3 : stage == 2 ? challengeCfg->hp2 : challengeCfg->hp1;
    if (step <= 0) return;
    // With the mark at 1000, life at 740 and a step of 100, two steps are paid and the mark falls
    // to 800; the other 60 count towards the next one. After healing, the difference may be
    // negative, and nothing is paid until life is a full step below the mark again.
    const int64_t steps = WrappingSubtract(challengeHP, Life()) / step;
    if (steps <= 0) return;
    challengeHP -= step * steps;
    CreateExp(steps);
}

void Enemy::ChallengeNextStage() {
    movePrefer = {};
    SetPreferredVelocity({});
    PlaySkAnimation(sk, "idle", false);
    ClearEnemyEffect();
    CancelDelays();
    Play(ERoleState::xuanyun, true);
    bChallengeDieAni = true;
    // The same object is set up again from its kept arguments. The old agent goes first, while its
    // id is still known.
    GlobalTimer(stageBreakSeconds, [this] {
        ClearAgent();
        Play(ERoleState::xuanyun, false);
        Init(parameter);
    });
    // Set before CreateFood, which reads both: the end of a stage drops food and a chest whatever
    // the setup asked for.
    createFood = true;
    createBox = true;
    CreateFood();
}

void Enemy::BossAddHp(float hpRatio) {
    // Healing must not bring back a boss whose life has run out.
    if (Life() < 1) return;
    const int64_t add = Saturate<int64_t>(static_cast<float>(totalHP) * hpRatio * 0.01f);
    // Only the life gained is capped, not the number shown: with 1950 of 2000 left, 5 percent adds
    // 50 but shows 100. Writing the field directly also bypasses the checks in SetLife.
    _life += std::min(add, totalHP - _life);
    AppContext::Event().Dispatch(GameEvent::BossAddHp);
    FlyHurt(add, DamageSkill::None, Damage::Recover);
}

void Enemy::AutoDestroy(DeathReason reason) {
    if (Destroyed()) return;
    // Stored before Destroy, because the drops and the kill count depend on it. The check above
    // keeps the first reason when a second one follows.
    death = reason;
    Destroy();
}

void Enemy::PlayDie(Callback callback) {
    if (Player& hero = GameContext::Entity().Hero(); hero.ExBoom().has) hero.CreateBoom(*this);
    if (!knocking) SetPreferredVelocity({});
    // Kept in a field, since the death may start later, through another call of CheckPlayDie.
    dieCB = std::move(callback);
    CheckPlayDie();
}

void Enemy::CheckPlayDie() {
    if (_state == EntityState::Die) PlayDieAnimation();
}

void Enemy::PlayDieAnimation() {
    CancelKnockTimer();  // so a monster that is being knocked back slides on through its death
    StopHit();
    PlaySound(config->dieSoundId);
    RealPlayDie([this] { FinishDeath(); });
}

/// False when the monster is in that pose already.
bool Enemy::BeginDeathPose(std::string_view name) {
    // The state also makes EnterAniState refuse every later hook, so no skill can replace the
    // death pose.
    if (std::exchange(aniState, EnemyAniState::Die) != EnemyAniState::Die) return true;
    Debug::LogWarning("已死{}", name);
    return false;
}

void Enemy::RealPlayDie(Callback callback) {
    if (!IsBoss() || !BeginDeathPose(GetNode().Name())) return;
    PlaySkAnimation(sk, "die", false);
    ClearEnemyEffect();
    // Comes before the new delay, so that only delays left from the fight are dropped.
    CancelDelays();
    // The death clip runs first, then the field is cleared, then the skeleton fades, and only then
    // is the callback called. Without a skeleton the first wait is 0, but the time of the fade
    // still passes.
    Delay(sk ? sk->ClipLength("die") : 0, [this, callback = std::move(callback)] {
        GameContext::Entity().ClearAll(true, true);
        Tween::Value(
            *this, [] { return 1.0f; }, [this](float alpha) { SetSkeletonAlpha(alpha); }, 0.0f,
            GameConfig::bossHideTime)
            .OnComplete(callback);
    });
}

void Enemy::SetSkeletonAlpha(float alpha) {
    if (!sk) return;
    Color color = sk->GetColor();
    color.a = alpha;
    sk->SetColor(color);
}

void Enemy::SmallEnemyPlayDie(std::string_view name, Callback callback) {
    if (!BeginDeathPose(name)) return;
    LightWhite();
    PlayAnimation(animator, "die");
    // The length is read after "die" has started, so that it belongs to that clip.
    Delay(animator ? animator->CurrentLength() : 0, std::move(callback));
}

void Enemy::FinishDeath() {
    if (death != DeathReason::Boss) {
        CreateExp(config->expnum);
        CreateFood();
    }
    // The field is emptied before the call, so the callback can't run twice, and the local copy
    // stays alive even if the call recycles this monster.
    if (const Callback release = std::exchange(dieCB, nullptr)) release();
}

void Enemy::LightWhite() {
    if (isBoss) return;
    if (dieNode) dieNode->SetEnabled(true);
    SetWhite(1);
    whiteTween = Tween::Value(
        *this, [] { return 1.0f; }, [this](float white) { SetWhite(white); }, 0.0f, whiteSeconds);
    whiteTween.OnComplete([this] { WhiteFinish(); });
}

void Enemy::SetWhite(float amount) {
    // The red channel carries the amount of white for the Flash style.
    for (SpriteRenderer* sprite : sprites) sprite->color = {amount, 0, 0, 0};
}

void Enemy::WhiteFinish() {
    // The death sprite isn't in this list, so it stays visible while the rest of the monster
    // disappears.
    EnableAllRender(false);
    ShowShadow(false);
}

void Enemy::EnableAllRender(bool bEnable) {
    for (SpriteRenderer* sprite : sprites) sprite->SetEnabled(bEnable);
}

void Enemy::ClearWhite() {
    // Stopped first, or a running fade would set the colour again and at its end hide the sprites
    // of a monster in its next use.
    whiteTween.Kill();
    SetWhite(0);
    if (!dieNode) return;
    dieNode->SetEnabled(false);
    dieNode->color = unlit;
}

Vector3 Enemy::ExpPosition() const {
    return _position + Scatter(GameConfig::ExpRange);
}

Vector3 Enemy::RandomOffset() {
    return Scatter(GameConfig::RandomDis);
}

void Enemy::CreateExp(int64_t num) {
    // Monsters on a route give no experience.
    if (moveType != MoveType::Player) return;
    const std::span<const int> amounts = ExpList();
    for (int64_t i = 0; i < num; ++i) {
        // A kind that has a weight but no amount drops nothing: failing here would leave the monster dying for ever.
        const std::optional<size_t> kind = DrawKind(ExpRatioList());
        if (!kind || *kind >= amounts.size()) continue;
        GameContext::Entity().CreateExp(ExpPosition()).InitParam(static_cast<int>(*kind), amounts[*kind]);
    }
}

void Enemy::CreateFood() {
    EntityManager& entities = GameContext::Entity();
    const Vector3 foodOffset = createFood ? RandomOffset() : Vector3();
    if (createFood) {
        entities.CreateFood(_position + foodOffset);
        PlaySound(ESoundConfig::DropHp);
    }
    if (createBox) {
        // Each component on its own decides whether the food lies too close to give a side: only then a new draw.
        const bool noSide = std::abs(foodOffset.x) <= noSideBelow && std::abs(foodOffset.y) <= noSideBelow;
        // The chest lies opposite the food at the full distance: with RandomDis at 2, food at
        // (0.3, 0.4) has length 0.5 and puts the chest at (-1.2, -1.6). Without food the offset is
        // zero, which counts as no side and so avoids a division by zero.
        const Vector3 offset = noSide ? RandomOffset() : -GameConfig::RandomDis * foodOffset / Length(foodOffset);
        entities.CreateBox(_position + offset);
        PlaySound(ESoundConfig::DropBox);
    }
    if (AppContext::Chapter().BattleType() == EEnterGameType::DailyGold) CreateCoins();
}

void Enemy::CreateCoins() {
    for (int i = 0; i < config->coinNum; ++i) {
        const auto goldSpeed = static_cast<float>(AppContext::Offline().GetGoldSpeed(true));
        Gold& coin = GameContext::Entity().CreateGold(_position + RandomOffset());
        // Each coin carries the whole amount, not a share of it.
        coin.InitParam(ToInt(config->coinMult * goldSpeed * Util::goldPeriodsPerHour));
        PlaySound(ESoundConfig::Gold);
    }
}

void Enemy::WillRelease() {
    // Until the challenge boss's last stage is over, every monster that dies stays dying.
    if (challengeCfg && GameContext::Level().ChallengeBossStage > 0) return;
    Entity::WillRelease();
    // Only a normal death counts as a kill, but the entity manager is told of every release.
    if (death == DeathReason::Normal) CountKill();
    GameContext::Entity().ReduceEnemy(enemyId, groupNo);
    if (isBoss) GameContext::Level().KillBoss();
}

void Enemy::CountKill() {
    GameContext::Level().KillEnemy(config->monsterType == MonsterType::Elite);
    AppContext::Event().Dispatch(GameEvent::OnOccasion, Occasion::EnemyKilled);
    if (Player& hero = GameContext::Entity().Hero(); hero.ExFixedRadiaWhenKill().has) hero.CreateRadiaWhenKill(*this);
    // This looks at the type from the group row, while the elite flag above comes from the monster
    // row, so the two can differ for one monster.
    if (monsterType < MonsterType::Common) {
        AppContext::Event().Dispatch(GameEvent::OnOccasion, Occasion::EliteOrBossKilled);
    }
}

void Enemy::ClearAgent() {
    // Must precede the base call, while sid still names the agent.
    if (isBoss && sid >= 0) avoidance::Simulator::Instance().removeBoss(sid);
    Entity::ClearAgent();
}

void Enemy::Recycle() {
    if (config) StopHit();
    OnEndFrozen();  // or one that was stunned would start its next use without moving a limb
    Entity::Recycle();
    routine = -1;
    // Drops a release callback that never ran, so the next use can't call it.
    dieCB = nullptr;
}

}  // namespace horde
