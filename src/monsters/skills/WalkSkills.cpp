// The skills that move a monster on foot. They only steer its agent: crowd avoidance does the moving.
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "data/skills/SkillParam.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainTimeManager.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

using avoidance::Simulator;

// Compared with a squared length, so a monster has arrived when it is less than 0.1 from its
// target.
constexpr float arrivalSqrDistance = 0.01f;
constexpr float jitterSpeed = 0.01f;
constexpr float turnDistance = 0.1f;  // a target nearer than this to either side does not turn the monster
constexpr float wallMargin = 1;
constexpr float fleeDistance = 100;

class WalkSkill : public EnemySkill {
public:
    void InitParam(const SkillData& data) override { moveRatio = data.Params().Value(SkillParam::moveRatio); }
    // OnFinish is virtual, so a pause also switches off the walk animation of a derived skill that
    // overrides it.
    void OnPause(float) override { OnFinish(); }
    void OnFinish() override { Steer(Monster(), {}); }

protected:
    enum class Gait { Straight, Jittery };

    void WalkToward(Enemy& monster, Vector3 target, Gait gait) const {
        const float speed = moveRatio * monster.MoveSpeed();
        Vector2 velocity = speed * Vector2(Normalized(target - monster.Position()));
        if (gait == Gait::Jittery) Simulator::AdjustVector(velocity, jitterSpeed);
        Steer(monster, velocity);
        // Set again on each call, so a change in the monster's MoveSpeed reaches the agent's limit
        // together with its velocity. A ratio of 1.5 and a MoveSpeed of 2 give 3 for both.
        Simulator::Instance().setAgentMaxSpeed(monster.sid, speed);
    }

    /// Answers false, and stops, when the monster is there.
    bool Approach(Enemy& monster, Vector3 target, Gait gait) const {
        if (SqrLength(target - monster.Position()) >= arrivalSqrDistance) {
            WalkToward(monster, target, gait);
            return true;
        }
        Steer(monster, {});
        // Called again on each tick that finds the monster still at its target, not just on
        // arrival.
        monster.CloseToDestination();
        return false;
    }

    static void FaceToward(Enemy& monster, Vector3 target) {
        const float ahead = target.x - monster.Position().x;
        // Without this dead zone, a monster almost straight above or below its target could flip
        // from side to side as it sways.
        if (std::abs(ahead) > turnDistance) monster.Face(ahead > 0 ? EFace::Right : EFace::Left);
    }

    float moveRatio = 1;

private:
    // Every change of velocity in these skills passes through here, which keeps movePrefer equal
    // to what the simulator was given.
    static void Steer(Enemy& monster, Vector2 velocity) {
        monster.movePrefer = velocity;
        Simulator::Instance().setAgentPrefVelocity(monster.sid, velocity);
    }
};

/// Walks to the hero, or to the end of the monster's route.
class NormalMoveSkill final : public WalkSkill {
public:
    void Tick(float) override {
        Enemy& monster = Monster();
        // Returns without steering, so the agent's last preferred velocity is left as it was.
        if (!monster.CanMoveNormal()) return;
        const Vector3 target = monster.Destination();
        // The answer is not needed: the destination is read afresh on each tick, so a monster that
        // has stopped sets off again when its target moves away.
        Approach(monster, target, Gait::Straight);
        monster.PlayWalk(moveRatio);
        monster.PlayWalk(true);
        FaceToward(monster, target);
    }

    void OnFinish() override {
        WalkSkill::OnFinish();
        Monster().PlayWalk(false);
    }
};

/// Wanders from one random point of the arena to the next.
class RandomMoveSkill final : public WalkSkill {
public:
    void InitParam(const SkillData& data) override {
        WalkSkill::InitParam(data);
        disInterval = data.Params().Value(SkillParam::disInterval);
        bCanPause = false;
    }

    void OnActive() override { SetRandomPos(); }

    void Tick(float time) override {
        Enemy& monster = Monster();
        // The group also ticks a skill at exactly st and et; those ticks do nothing here.
        if (time <= st || time >= et || !monster.CanMoveNormal()) return;
        // On arrival the monster stands for this tick, but already turns toward the new point
        // below.
        if (!Approach(monster, targetPos, Gait::Jittery)) SetRandomPos();
        monster.PlayWalk(moveRatio);
        FaceToward(monster, targetPos);
    }

private:
    void SetRandomPos() {
        const Vector3 here = Monster().Position();
        // MinX and MinY are negative and the arena is symmetric about 0, so one bound per axis is
        // enough. The margin keeps the point off the wall.
        targetPos.x = AwayFrom(here.x, GameConfig::MinX + wallMargin);
        targetPos.y = AwayFrom(here.y, GameConfig::MinY + wallMargin);
    }

    /// A point between `lowest` and its mirror image that lies at least `disInterval` from `here`, if there is room.
    float AwayFrom(float here, float lowest) const {
        // The room on each side, which also weights the choice. With lowest -9, here 2 and
        // disInterval 3, there is 8 below and 4 above: two times in three the point falls in -9 to
        // -1, otherwise in 5 to 9. At here 8 there is no room above, so it goes below.
        const float below = here - disInterval - lowest;
        const float above = -lowest - (here + disInterval);
        const bool goBelow = below > 0 && (above <= 0 || Random::Range(0.0f, 1.0f) <= below / (below + above));
        return goBelow ? Random::Range(lowest, here - disInterval) : Random::Range(here + disInterval, -lowest);
    }

    float disInterval = 1;
    Vector3 targetPos;
};

/// Runs from the hero and, near a wall, toward the opposite corner.
class EscapeMoveSkill final : public WalkSkill {
public:
    void InitParam(const SkillData& data) override {
        WalkSkill::InitParam(data);
        onceMoveTime = data.Params().Value(SkillParam::rushTime);
        bCanPause = false;
    }

    void OnActive() override {
        Flee(Monster());
        Monster().PlayEscapeMove(true);
    }

    void Tick(float) override {
        Enemy& monster = Monster();
        if (!monster.CanMoveNormal()) return;
        curmoveTime += AppContext::Time().deltaTime();
        // Uses WalkToward and not Approach, since this walk changes course by time and walls, not
        // by arrival.
        WalkToward(monster, targetPos, Gait::Jittery);
        monster.PlayWalk(moveRatio);
        FaceToward(monster, targetPos);
        // Near a wall, CrossArena restarts the timer on each tick, so the monster normally flees
        // again only after onceMoveTime clear of the walls. Until then it keeps heading for the
        // corner.
        if (curmoveTime >= onceMoveTime) {
            Flee(monster);
        } else if (IsNearWall(monster)) {
            CrossArena(monster.Position());
        }
    }

    void OnFinish() override {
        WalkSkill::OnFinish();
        Monster().PlayEscapeMove(false);
    }

private:
    void Flee(const Enemy& monster) {
        curmoveTime = 0;
        // A point far beyond the monster on the side away from its destination: at x 3 with the
        // destination at x 1 and equal y, the target is x 103. It stays fixed until the next
        // change of course.
        targetPos = monster.Position() + fleeDistance * Normalized(monster.Position() - monster.Destination());
    }

    static bool IsNearWall(const Enemy& monster) {
        const float reach = monster.Size() + wallMargin;
        const Vector3 here = monster.Position();
        // With MinX at -10 and a size of 0.5, the monster counts as near a side wall once x is
        // beyond 8.5 either way.
        return std::abs(here.x) + reach > -GameConfig::MinX || std::abs(here.y) + reach > -GameConfig::MinY;
    }

    void CrossArena(Vector3 here) {
        curmoveTime = 0;
        if (here.x < 0 && here.y == 0) return;  // in no quarter
        // Each axis takes the wall on the other side of 0: from (8, -3), with minima of -10 and
        // -6, the target is (-10, 6).
        targetPos.x = here.x >= 0 ? GameConfig::MinX : -GameConfig::MinX;
        targetPos.y = here.y >= 0 ? GameConfig::MinY : -GameConfig::MinY;
    }

    float onceMoveTime = 3;
    float curmoveTime = 0;
    Vector3 targetPos;
};

/// Two more kinds of walk, with their tuning and no behaviour yet. No skill id makes them.
class AreaMoveSkill final : public EnemySkill {
public:
    float speedRatio = 1;
    float angleSpeed = 1;
};

class AroundMoveSkill final : public EnemySkill {
public:
    float speedRatio = 1;
    float angleSpeed = 1;
};

}  // namespace

// These run during static initialisation. A kind with no such line gets null from
// CreateEnemySkill, and LoadSkill then skips it.
HORDE_ENEMY_SKILL(ESkillType::NormalMove, NormalMoveSkill);
HORDE_ENEMY_SKILL(ESkillType::RandomMove, RandomMoveSkill);
HORDE_ENEMY_SKILL(ESkillType::EscapeMove, EscapeMoveSkill);

}  // namespace horde
