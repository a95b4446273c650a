// The skills that take a monster off the ground. While one runs, the monster neither hits nor can be hit; so it comes
// down with its group, even when that is ended before the skill's window closes.
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

/// Crouches, leaps to where its destination is at the end of the crouch, and lands.
class JumpMoveSkill final : public EnemySkill {
public:
    void InitParam(const SkillData& data) override {
        downTime = data.Params().Value(SkillParam::jumpDownT);
        lockTime = st + data.Params().Value(SkillParam::jumpLockT);
        bCanPause = false;
        bEndWithGroup = true;
    }

    void OnActive() override {
        _jumpSpeed = 0;
        Monster().PlayJump(true, et - st, downTime);
        Monster().Collision = false;
    }

    void Tick(float time) override {
        Enemy& monster = Monster();
        const bool isLeapTime = time >= lockTime && time <= et - downTime;
        if (isLeapTime && _jumpSpeed == 0) Aim(monster);
        if (isLeapTime && _jumpSpeed > 0) {
            monster.SetPreferredVelocity(_moveVec);
            avoidance::Simulator::Instance().setAgentMaxSpeed(monster.sid, _jumpSpeed);
        } else {
            monster.SetPreferredVelocity({});
        }
    }

    void OnFinish() override {
        Monster().SetPreferredVelocity({});  // a jump that is cut short would sail on at the speed of its leap
        Monster().Collision = true;
        Monster().PlayJump(false, 0, 0);
    }

private:
    void Aim(const Enemy& monster) {
        const float leapSeconds = et - lockTime - downTime;
        if (leapSeconds <= 0) return;
        const Vector3 way = monster.Destination() - monster.Position();
        _moveVec = Normalized(way) * (Length(way) / leapSeconds);
        _jumpSpeed = Length(_moveVec);
    }

    float downTime = 1;  // the length of the landing
    float lockTime = 0;  // the end of the crouch, on the group's axis
    Vector3 _moveVec;
    float _jumpSpeed = 0;  // 0 until the leap is aimed
};

class HoverSkill final : public EnemySkill {
public:
    void InitParam(const SkillData&) override {
        bCanPause = false;
        bEndWithGroup = true;
    }
    void OnActive() override { SetHovering(true); }
    void OnFinish() override { SetHovering(false); }

private:
    void SetHovering(bool hovering) const {
        Monster().PlayHover(hovering, et - st);
        Monster().Collision = !hovering;
    }
};

}  // namespace

HORDE_ENEMY_SKILL(ESkillType::JumpMove, JumpMoveSkill);
HORDE_ENEMY_SKILL(ESkillType::Hover, HoverSkill);

}  // namespace horde
