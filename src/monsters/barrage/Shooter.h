/// An emitter: plays one bullet curtain, round after round, for a monster's skill or for a bullet's sub-curtain.
/// Pooled, and ticked by the BarrageManager. It may outlive its master, and its bullets may outlive it.
/// Its angles are degrees, counter-clockwise from the x axis.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/IPool.h"
#include "monsters/barrage/BulletParams.h"
#include "monsters/barrage/EventProgress.h"

namespace horde {

class EnemyBullet;
class ParamMap;

/// One line of fire.
struct BulletLine {
    void Reset();
    /// Answers whether the line fires: at most once, with any time beyond the shot kept for the next.
    bool Tick(float delta, float interval);
    bool HasEnd(int bulletTotal) const { return bulletNo >= bulletTotal; }

    float startTime = 0;  // from the start of a round to the line's first bullet
    float timer = 0;
    int bulletNo = 0;  // bullets fired in this round
};

class Shooter : public IPool {
public:
    void Alloc() override {}
    void Release() override {}

    /// The record and the skill must outlive the bullets. The master and the skill may be null.
    virtual void Start(int stage, const Barrage& record, Vector2 shootPos, float angle, Entity* master,
                       const SkillData* para);
    virtual void Tick(float dt);
    /// Goes back to the pool.
    virtual void OnEnd();
    /// Dispatches GameEvent::LineNumberChange with (float moveAngle, const Shooter* this), where `moveAngle` is by how
    /// much the step between two lines has shrunk.
    virtual void OnChangeLineNum(float moveAngle);
    /// Answers a bullet that has had its InitParam, or null for an unknown type.
    virtual EnemyBullet* CreateBullet(BulletType type, Vector3 position);

    bool IsEnd() const { return isEnd; }
    /// Another number at each Start of any emitter.
    uint64_t Serial() const { return serial; }
    const Barrage& Data() const { return *data; }
    const std::vector<EventProgress>& BulletEvents() const { return bulletEvents; }
    float Time() const { return time; }
    int RoundNo() const { return roundNo; }
    bool IsLean() const { return isLean; }
    /// The flight time at which each bullet starts the next sub-curtain; 0 or less for none.
    float SubTime() const { return subTime; }
    float ShootAngle() const { return shootAngle; }
    void SetShootAngle(float value);

    static Vector2 ComputeForward(float angle);
    /// The skill's table for a stage, or null when it has none.
    static const ParamMap* StageParams(const SkillData& skill, int stage);
    /// The flight time at which the bullets of a stage with that table start the next stage; 0 or less for none.
    static float SubTimeOf(const ParamMap& table);

protected:
    BulletParams bulletParams;
    bool isEnd = false;

private:
    void ReadSkill();
    void SortEvents();
    void BeginRound();
    void RefreshAngles();
    void TickRoundPause(float dt);
    void TickEvents(float dt);
    void AddLine(float startTime);
    void Shoot(int lineNo);

    static constexpr float notPausing = -1;

    const Barrage* data = nullptr;
    uint64_t serial = 0;
    bool isLean = false;  // lays the curtain out as it looks on the screen, not on the ground
    float subTime = 0;
    Vector2 shootPosition;  // of a curtain that follows: where the master was last seen
    Vector2 shootOffset;

    float time = 0;
    int roundNo = 0;
    float intervalTime = notPausing;  // seconds into the pause between two rounds

    std::vector<BulletLine> lines;
    float initAngle = 90;
    float shootAngle = 90;
    float shootRadius = 0;
    float startAngle = 0;   // of line 0
    float unitAngle = 0;    // from one line to the next
    float lineCounter = 0;  // at 1, a line is added

    std::vector<EventProgress> shootEvents;
    std::vector<EventProgress> bulletEvents;  // never advanced: each bullet takes a copy
};

}  // namespace horde
