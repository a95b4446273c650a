/*
 * Runs a curtain's bullet from launch to burst. InitParam takes the skill's values and InitBarrage
 * those of the emitter; after that Logic does the work each frame, in a fixed order: events,
 * growth, bounce, speed, move, steering, rotation, end of life. Events change speed and spin
 * directly, but a turn goes through rotationAngle, which Steer applies after the move. The virtual
 * hooks let subclasses replace single steps of that sequence.
 */
#include "monsters/barrage/EnemyBullet.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/Debug.h"
#include "framework/Extension.h"
#include "framework/GameConfig.h"
#include "monsters/barrage/BarrageManager.h"
#include "monsters/barrage/Shooter.h"

namespace horde {
namespace {

constexpr int lastNumberedIcon = 22;
constexpr int candyIcon = 99;
constexpr int extraIcon = 100;
constexpr int candyKinds = 5;

// In degrees.
constexpr float leastTurn = 0.01f;
// Below this error ChaseHero leaves the heading alone.
constexpr float aimTolerance = 0.1f;

std::vector<std::string> NumberedPaths(std::string_view stem, int count) {
    std::vector<std::string> paths;
    for (int number = 1; number <= count; ++number) paths.push_back(fmt::format("{}{}", stem, number));
    return paths;
}

/// Pictures are drawn pointing up.
float PictureAngle(Vector2 heading) {
    // A heading of (0, 1) gives 0 and one of (1, 0) gives -90.
    return std::atan2(heading.y, heading.x) * radiansToDegrees - 90;
}

}  // namespace

HORDE_COMPONENT(EnemyBullet);

std::string_view EnemyBullet::GetBulletIcon(int iconType) {
    // The returned views point into these static lists, so a bullet can keep one in `icon` for as
    // long as it likes.
    static const std::vector<std::string> numbered = NumberedPaths("GamePlay/Bullet_", lastNumberedIcon);
    static const std::vector<std::string> candies = NumberedPaths("GamePlay/candy", candyKinds);
    if (iconType >= 1 && iconType <= lastNumberedIcon) return numbered[iconType - 1];
    if (iconType == candyIcon) return candies[Random::Range(0, candyKinds)];
    return iconType == extraIcon ? "GamePlay/Bullet_100" : "";
}

void EnemyBullet::OnCreate() {
    if (sp) templateSprite = sp->sprite;
}

const ParamMap& EnemyBullet::MainParams() const {
    static const ParamMap none;
    return params.skillData ? params.skillData->Params() : none;
}

void EnemyBullet::InitParam(const BulletParams& values) {
    params = values;
    hitDestroy = MainParams().Value(SkillParam::hitDestroy) == 1;
    _attack = params.attack;
    // The parameter is a diameter and the hit test wants a radius: size 0.8 gives 0.4.
    _size = curSize = params.size / 2;
    // Grow continues from the node's current scale, so a scale left over from earlier would carry
    // on growing.
    GetNode().SetLocalScale(1);
    if (sp) {
        sp->SetSize(Vector2(params.size));
        ShowIcon();
    }
    if (ani) ani->SetLocalScale(params.size / initSize);
}

void EnemyBullet::ShowIcon() {
    const std::string_view wanted = GetBulletIcon(params.iconId);
    // Setting the sprite is skipped when the wanted picture is already shown.
    if (wanted == icon) return;
    icon = wanted;
    if (icon.empty()) {
        sp->sprite = templateSprite;
    } else {
        Extension::Source(*sp, icon);
    }
}

void EnemyBullet::InitBarrage(const Shooter& shooter, Vector2 forward, int line) {
    const BulletProp& record = shooter.Data().Bullet;
    lineNo = line;
    roundNo = shooter.RoundNo();
    isLean = shooter.IsLean();
    subTime = shooter.SubTime();
    hasTriggerSub = false;
    // The copy gives this bullet its own duration counters. The emitter never advances its own
    // list, so they start at 0.
    bulletEvents = shooter.BulletEvents();

    timer = 0;
    liveTime = record.lifeTime;
    _speed = record.speed;
    acce = record.acce;
    // Events add to this value in flight, so it is taken afresh from the record.
    selfRotation = record.selfRotation;
    direction = Rotated(forward, record.initDir);
    rotationAngle = 0;
    euler = {isLean ? slant : 0, 0, PictureAngle(direction)};
    ApplyEuler();
}

void EnemyBullet::SyncArea() {
    MyArea().playerTriggers.push_back(this);
}

void EnemyBullet::Logic(float delta) {
    // A turn lasts one frame; without this reset the bullet would go on turning after its event
    // had ended.
    rotationAngle = 0;
    timer += delta;
    const auto holds = [this](const CondBatch& condition) { return Holds(condition); };
    for (EventProgress& progress : bulletEvents) {
        if (progress.Advance(delta, holds)) ApplyEvent(*progress.event, delta);
    }

    // Growth must come before the move: it writes the scale's y as well, which a ray then
    // overwrites with its length in ApplyMove.
    Grow(delta);
    CheckReboud();
    _speed += acce * delta;
    ApplyMove(Vector3(direction * _speed * delta, 0), delta);
    Steer(delta);
    euler.z = selfRotation > 0 ? euler.z + selfRotation * delta : PictureAngle(direction);
    ApplyEuler();

    // A bullet that has just ended still starts its sub-curtain: that is how a shell bursts.
    if (timer >= liveTime) ReachTime();
    if (!hasTriggerSub && subTime > 0 && timer >= subTime) TriggerSubShooter();
}

bool EnemyBullet::Holds(const CondBatch& condition) const {
    if (condition.condProp == CondProperty::BulletFlightTime) return Meets(timer, condition);
    if (condition.condProp != CondProperty::Round) return true;
    // roundNo counts from 0, so the first round is odd. A parameter of 1 lets the event act in
    // rounds 1, 3 and 5, and 0 in rounds 2 and 4.
    const bool isEvenRound = (roundNo + 1) % 2 == 0;
    return isEvenRound == (condition.param < 1);
}

void EnemyBullet::ApplyEvent(const BarrageEvent& event, float delta) {
    switch (event.property) {
        case EventProperty::BulletSpeed: _speed += Change(event, delta); break;
        case EventProperty::SelfRotationSpeed: selfRotation += Change(event, delta); break;
        case EventProperty::BulletHeading: rotationAngle = Change(event, delta); break;  // the last one wins
        default: break;
    }
}

void EnemyBullet::Grow(float delta) {
    if (params.maxSize <= 0) return;
    // With an expand of 0.5 and a maxSize of 2, the scale reaches 1.5 after one second and stops
    // at 2 after two. Only x is read, because y of a ray holds its length.
    const float scale = std::min(GetNode().LocalScale().x + params.expand * delta, params.maxSize);
    _size = curSize * scale;
    GetNode().SetLocalScale({scale, scale, 1});
}

void EnemyBullet::CheckReboud() {
    if (params.rebound) CheckBoundaryReboud(direction);
}

void EnemyBullet::ApplyMove(Vector3 move, float /*delta*/) {
    _position += isLean ? Vector3(move.x, GameConfig::Sqrt2 * move.y, 0) : move;
    if (!params.rebound) return;
    // One long frame could carry a bouncing bullet past the border, so its position is held inside
    // the arena.
    _position.x = Clamp(_position.x, GameConfig::MinX, -GameConfig::MinX);
    _position.y = Clamp(_position.y, GameConfig::MinY, -GameConfig::MinY);
}

void EnemyBullet::Steer(float delta) {
    // A chasing bullet ignores turns asked for by events, even before its chase begins.
    if (params.chasePlayer) {
        if (timer >= params.chaseTime) ChaseHero(delta);
    } else if (std::abs(rotationAngle) > leastTurn) {
        direction = Rotated(direction, rotationAngle);
    }
}

void EnemyBullet::ChaseHero(float delta) {
    const Vector2 toHero(Normalized(GameContext::Entity().Hero().Position() - _position));
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    const float offAim = std::acos(Clamp(Dot(direction, toHero), -1, 1)) * radiansToDegrees;
    if (offAim <= aimTolerance) return;
    // The turn never overshoots: at 360 degrees per second and a delta of 0.02 the limit is 7.2
    // degrees, but a hero 5 degrees off gets a turn of 5.
    const float turn = std::min(params.angleSpeed * delta, offAim);
    direction = Rotated(direction, Cross(direction, toHero) >= 0 ? turn : -turn);
}

void EnemyBullet::TriggerSubShooter() {
    // The flag keeps later frames, which still meet the time condition, from firing again.
    hasTriggerSub = true;
    Debug::Log("触发子弹幕");
    // A bullet of stage 0 starts stage 1, whose bullets may start stage 2, and so on along the
    // skill's list.
    GameContext::Barrage().Fire(Require(params.skillData, "skill of the bullet"), params.stage + 1, *this);
}

void EnemyBullet::OnTrigger(Entity& other) {
    if (params.reduceSpeedTime > 0) {
        other.AddDeBuff(EDeBuffType::ReduceSpeed, {params.reduceSpeedRatio, params.reduceSpeedTime});
    }
    HurtHero();
    if (hitDestroy) Destroy();
}

void EnemyBullet::HurtHero() const {
    // An attack of 12 with a hit rate of 0.3 makes 3.6, which is dealt as 4.
    GameContext::Entity().Hero().AddDamage(RoundToInt(Attack() * params.hitRate), PlayerDamageType::Bullet);
}

}  // namespace horde
