/*
 * Plays one bullet curtain: it spreads lines over an angle and lets each fire its bullets on its
 * own clock, for one or more rounds. Start copies the skill's values into bulletParams, builds the
 * lines and splits the events between emitter and bullets. Tick then handles the pause between
 * rounds, the events and the shots, in that order, so a shot uses the angles of its own frame.
 * Each bullet gets InitParam and then InitBarrage. The object is pooled and restarted, so Start
 * must reset whatever a former run left behind.
 */
#include "monsters/barrage/Shooter.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainPoolManager.h"
#include "monsters/barrage/SpecialBullets.h"

namespace horde {
namespace {

constexpr int fullCircle = 360;
constexpr float fullCircleTolerance = 0.1f;

/// The values of the skill parameter "icicle".
enum class BulletKind { Plain, Icicle, Missile, Fire, Electric, Shark, Dinosaur };

// Plain, like a value outside the enum, ends in the default case and gives an ordinary bullet.
EnemyBullet* CreateOfKind(BulletKind kind, Vector3 position) {
    EntityManager& entities = GameContext::Entity();
    switch (kind) {
        case BulletKind::Icicle: return entities.CreateIcicleBullet(position);
        case BulletKind::Missile: return entities.CreateMissile(position);
        case BulletKind::Fire: return entities.CreateFireBullet(position);
        case BulletKind::Electric: return entities.CreateEleBullet(position);
        case BulletKind::Shark: return entities.CreateSharkBullet(position);
        case BulletKind::Dinosaur: return entities.CreateDinosaurBullet(position);
        default: return entities.CreateEnemyBullet(position);
    }
}

// TickEvents treats an event that is neither angle nor radius as LineCount, so a property added
// here needs its own branch there.
bool BelongsToEmitter(EventProperty property) {
    return property == EventProperty::ShootAngle || property == EventProperty::ShootRadius ||
           property == EventProperty::LineCount;
}

}  // namespace

void BulletLine::Reset() {
    timer = 0;
    bulletNo = 0;
}

bool BulletLine::Tick(float delta, float interval) {
    timer += delta;
    const float wait = bulletNo == 0 ? startTime : interval;
    if (timer < wait) return false;
    // The surplus is kept, so uneven frames don't slow the fire: at an interval of 0.1 a shot at
    // 0.12 leaves 0.02 for the next. A line fires at most once per tick.
    timer -= wait;
    ++bulletNo;
    return true;
}

Vector2 Shooter::ComputeForward(float angle) {
    return {std::cos(angle * degreesToRadians), std::sin(angle * degreesToRadians)};
}

const ParamMap* Shooter::StageParams(const SkillData& skill, int stage) {
    if (stage == 0) return &skill.Params();
    // Stage 1 is entry 0 of the list. A stage past its end gives null.
    const auto index = static_cast<size_t>(stage - 1);
    return index < skill.SubBarrages().size() ? skill.SubBarrages()[index].get() : nullptr;
}

float Shooter::SubTimeOf(const ParamMap& table) {
    // Fractions are cut off: 2.7 becomes 2, and 0.8 becomes 0, with which a bullet starts no
    // sub-curtain.
    return std::trunc(table.Value(SkillParam::barrageFly));
}

void Shooter::Start(int stage, const Barrage& record, Vector2 shootPos, float angle, Entity* master,
                    const SkillData* para) {
    static uint64_t lastSerial = 0;
    // The address of a pooled emitter can return with another curtain; the serial is new for each
    // start, and rays compare it.
    serial = ++lastSerial;
    isEnd = false;
    data = &record;
    bulletParams.stage = stage;
    bulletParams.skillData = para;
    bulletParams.master = master;
    // The attack is read once here, so a later change of the master's attack doesn't reach this
    // curtain.
    if (master) bulletParams.attack = master->Attack();
    // ReadSkill depends on the stage and the skill set above.
    ReadSkill();

    const Enemy* monster = master ? master->AsEnemy() : nullptr;
    shootOffset = monster ? monster->GetLaserOffset() : Vector2();
    shootPosition = shootPos;
    initAngle = angle;
    time = 0;
    roundNo = 0;
    lineCounter = 0;

    lines.clear();
    for (int i = 0; i < record.Shoot.lineNum; ++i) {
        // With a lineInterval of 0.2 the lines start at 0, 0.2 and 0.4.
        lines.push_back({.startTime = record.Shoot.lineInterval * static_cast<float>(i)});
    }
    if (lines.empty()) Debug::Log("条数为0");
    // The lines must exist by now, because their number decides the angle between them.
    BeginRound();
    SortEvents();
}

void Shooter::ReadSkill() {
    BulletParams& bullet = bulletParams;
    if (!bullet.skillData) {
        bullet.followMaster = false;
        isLean = false;
        subTime = -1;
        return;
    }
    const ParamMap& table = Require(StageParams(*bullet.skillData, bullet.stage), "parameters of the sub-curtain");
    subTime = SubTimeOf(table);
    isLean = table.Value(SkillParam::barrageRotate) > 0;
    bullet.followMaster = table.Value(SkillParam::barrageFollow) > 0;
    bullet.rebound = table.Value(SkillParam::rebound) > 0.5f;
    bullet.expand = table.Value(SkillParam::scaleSpeed);
    bullet.maxSize = table.Value(SkillParam::maxScale);
    bullet.iconId = table.Int(SkillParam::iconId);
    bullet.hitRate = table.Value(SkillParam::hitRate);
    bullet.size = table.Value(SkillParam::barrageSize);
    bullet.reduceSpeedRatio = table.Value(SkillParam::reduceSpeed);
    bullet.reduceSpeedTime = table.Value(SkillParam::reduceSpeedTime);
    bullet.chaseTime = table.Value(SkillParam::followTime);
    bullet.chasePlayer = table.Value(SkillParam::followPlayer) == 1;
    bullet.angleSpeed = table.Value(SkillParam::angleSpeed);
}

// The entries point into the curtain's record, which must outlive them. This runs once per start,
// so an event's duration is not renewed with each round.
void Shooter::SortEvents() {
    shootEvents.clear();
    bulletEvents.clear();
    for (const BarrageEvent& event : data->Events) {
        (BelongsToEmitter(event.property) ? shootEvents : bulletEvents).push_back({&event});
    }
}

// Undoes what events have done to the angle and the radius. The lines that they have added stay.
void Shooter::BeginRound() {
    intervalTime = notPausing;
    for (BulletLine& line : lines) line.Reset();
    shootRadius = data->Shoot.radius;
    SetShootAngle(initAngle + data->Shoot.shootAngle);
}

void Shooter::SetShootAngle(float value) {
    shootAngle = value;
    RefreshAngles();
}

void Shooter::RefreshAngles() {
    const int count = static_cast<int>(lines.size());
    const float range = count > 1 ? data->Shoot.range : 0;
    if (std::abs(fullCircle - range) <= fullCircleTolerance) {
        // Seven lines stand 51 degrees apart, which leaves 54 between the last and the first. The
        // count can't be 0 here, since the range is 0 for fewer than two lines.
        const int wholeDegrees = fullCircle / count;  // curtains are tuned to the gap that this can leave
        startAngle = shootAngle;
        unitAngle = static_cast<float>(wholeDegrees);
    } else {
        // The fan is centred on shootAngle: three lines over 60 degrees around 90 point to 60, 90
        // and 120.
        startAngle = shootAngle - range / 2;
        unitAngle = count > 1 && data->Shoot.lineNum > 1 ? range / static_cast<float>(count - 1) : 0;
    }
}

void Shooter::Tick(float dt) {
    time += dt;
    if (bulletParams.followMaster && bulletParams.master) shootPosition = Vector2(bulletParams.master->Position());
    if (lines.empty()) {
        Debug::LogError("有问题");
    } else {
        TickRoundPause(dt);
        TickEvents(dt);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].HasEnd(data->Bullet.count)) continue;
            if (lines[i].Tick(dt, data->Shoot.bulletInterval)) Shoot(static_cast<int>(i));
        }
    }
    if (time >= data->duration) OnEnd();
}

void Shooter::TickRoundPause(float dt) {
    if (intervalTime < 0) {
        // The last line has the latest start, so its end stands for the end of the round. With
        // three rounds, roundNo stops at 2 and no further pause begins.
        if (!lines.back().HasEnd(data->Bullet.count) || roundNo + 1 >= data->Shoot.round) return;
        intervalTime = 0;
    }
    intervalTime += dt;
    if (intervalTime < data->Shoot.roundInterval) return;
    ++roundNo;
    BeginRound();
}

void Shooter::TickEvents(float dt) {
    // A new line starts one interval after the present last one, which keeps it the last to
    // finish.
    const float newLineStart = lines.back().startTime + data->Shoot.lineInterval;
    const auto holds = [this](const CondBatch& condition) {
        return condition.condProp != CondProperty::EmitterTime || Meets(time, condition);
    };
    for (EventProgress& progress : shootEvents) {
        if (!progress.Advance(dt, holds)) continue;
        const BarrageEvent& event = *progress.event;
        if (event.property == EventProperty::ShootAngle) {
            SetShootAngle(shootAngle + Change(event, dt));
        } else if (event.property == EventProperty::ShootRadius) {
            shootRadius += Change(event, dt);
        } else {
            lineCounter += event.para * dt;  // whatever the change type: lines are never taken away
            // Fractions of a line gather over the frames: at 2 per second, a line is due every
            // half second. AddLine drops any surplus, so one event adds at most one line per tick.
            if (lineCounter >= 1) AddLine(newLineStart);
        }
    }
}

void Shooter::AddLine(float startTime) {
    const float oldUnitAngle = unitAngle;
    lines.push_back({.startTime = startTime});
    RefreshAngles();
    // Rays already in flight need the difference to swing to their new places; going from four
    // lines to five on a full circle sends 90 - 72 = 18.
    OnChangeLineNum(oldUnitAngle - unitAngle);
    lineCounter = 0;
}

void Shooter::Shoot(int lineNo) {
    const float jitter = Random::Range(-data->Shoot.randomAngle, data->Shoot.randomAngle);
    const Vector2 forward = ComputeForward(startAngle + unitAngle * static_cast<float>(lineNo) + jitter);
    // A slanted curtain stretches the vertical part, so that the ring of muzzles looks round on
    // the screen.
    const Vector2 spread = shootRadius * forward * Vector2(1, isLean ? GameConfig::Sqrt2 : 1);
    const Vector2 position = shootPosition + spread + shootOffset * Vector2(1, GameConfig::Sqrt2);
    if (EnemyBullet* bullet = CreateBullet(data->Bullet.type, Vector3(position, 0))) {
        // The bullet reads its round, events and times from this emitter now, while they still
        // belong to this curtain.
        bullet->InitBarrage(*this, forward, lineNo);
    }
}

EnemyBullet* Shooter::CreateBullet(BulletType type, Vector3 position) {
    EnemyBullet* bullet = nullptr;
    if (type == BulletType::Ray) {
        Debug::Log("创建激光");
        // Only a following ray is given the master's node as its carrier.
        Entity* carrier = bulletParams.followMaster ? bulletParams.master.Get() : nullptr;
        bullet = GameContext::Entity().CreateEnemyRay(position, carrier ? &carrier->GetNode() : nullptr);
    } else if (type == BulletType::Normal) {
        // The skill's main table decides the kind for its sub-curtains too.
        const ParamMap& table = Require(bulletParams.skillData, "skill of the bullet curtain").Params();
        bullet = CreateOfKind(static_cast<BulletKind>(table.Int(SkillParam::icicle)), position);
    } else {
        return nullptr;
    }
    Require(bullet, "bullet in its template").InitParam(bulletParams);
    return bullet;
}

void Shooter::OnEnd() {
    // The manager checks this flag right after Tick and then drops its pointer; Start clears it
    // for the next use.
    isEnd = true;
    AppContext::Pool().Release(this);
}

void Shooter::OnChangeLineNum(float moveAngle) {
    AppContext::Event().Dispatch<float, const Shooter*>(GameEvent::LineNumberChange, moveAngle, this);
}

}  // namespace horde
