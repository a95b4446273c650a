// The skills that put hazards on the field. They only choose when and where: the hazards do the rest.
#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "monsters/hazards/AreaHurt.h"
#include "monsters/hazards/AroundDuwu.h"
#include "monsters/hazards/EnemyFire.h"
#include "monsters/hazards/EnemyLaser.h"
#include "monsters/hazards/EnemyMine.h"
#include "monsters/hazards/EnemyRing.h"
#include "monsters/hazards/EnemyWaveBullet.h"
#include "monsters/hazards/FallingHazard.h"
#include "monsters/hazards/GroundPool.h"
#include "monsters/skills/OnceSkill.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

constexpr float laserRestSeconds = 0.5f;  // the beam ends this long before its window
constexpr float laserMinTime = 2;
constexpr float laserMaxAngle = 60;

EntityManager& Field() {
    return GameContext::Entity();
}

template <class T>
T& Made(T* hazard) {
    return Require(hazard, "hazard in its template");
}

/// A skill that keeps its parameters. They belong to the data manager, so its hazards may keep them too.
template <class Base = EnemySkill>
class HazardSkill : public Base {
public:
    void InitParam(const SkillData& data) override { skillParam = &data.Params(); }

protected:
    const ParamMap& Params() const { return Require(skillParam, "parameters of a skill"); }
    float Param(std::string_view key) const { return Params().Value(key); }
    Vector3 Here() const { return this->Monster().Position(); }

private:
    const ParamMap* skillParam = nullptr;
};

// Once in each activation

class AreaHurtSkill final : public HazardSkill<OnceSkill> {
public:
    void InitParam(const SkillData& data) override {
        HazardSkill::InitParam(data);
        bPauseOther = Param(SkillParam::interruptSkill) == 1;
    }

private:
    void Act() override { Made(Field().CreateAreaHurt(Here())).InitParam(Monster(), Params()); }
};

class FireSkill final : public HazardSkill<OnceSkill> {
public:
    FireSkill() { bPauseOther = true; }

private:
    void Act() override {
        Made(Field().CreateEnemyFire(Here())).InitParam(Monster(), Field().Hero().Position(), Params());
    }
};

/// The monster's class throws the head.
class HeadButtSkill final : public HazardSkill<> {
public:
    HeadButtSkill() { bCanPause = false; }

    void OnActive() override {
        Monster().PlayHeadButt(true, Param(SkillParam::barrageSize), Param(SkillParam::flySpeed),
                               Param(SkillParam::hitRate), et - st);
    }

    void OnFinish() override { Monster().PlayHeadButt(false, 0, 0, 1, 0); }
};

// Once in each window

/// Shoots in its first tick, and not again when it resumes after a pause.
class ShotSkill : public HazardSkill<> {
public:
    void Tick(float) final {
        if (!std::exchange(bShoot, true)) Shoot();
    }

    void OnFinish() override { Reload(); }

protected:
    void Reload() { bShoot = false; }

private:
    virtual void Shoot() = 0;

    bool bShoot = false;
};

class RingSkill final : public ShotSkill {
public:
    void OnFinish() override {
        Reload();
        Monster().PlayRing(false);
    }

private:
    void Shoot() override {
        Made(Field().CreateEnemyRing(Here())).InitParam(Monster(), Params());
        Monster().PlayRing(true);
    }
};

class WaveSkill final : public ShotSkill {
    void Shoot() override {
        Monster().PlayBarrage(1, et - st);
        Made(Field().CreateEnemyWave(Here())).InitParam(Monster(), Params());
    }
};

class ChaseLaserSkill final : public ShotSkill {
public:
    // A beam that breaks ends the group from outside, which skips OnFinish.
    void OnActive() override { Reload(); }

private:
    void Shoot() override {
        Monster().PlayChaseLaser(true, 1, et - st);
        const Vector3 muzzle = Monster().GetLaserPos();
        const Vector3 behindMuzzle{muzzle.x, muzzle.y - muzzle.z, 0};  // the ground that the camera sees there
        Made(Field().CreateEnemyLaser(behindMuzzle))
            .InitParam(Monster(), {.hitRate = Param(SkillParam::hitRate),
                                   .angleSpeed = Param(SkillParam::angleSpeed),
                                   .lifeTime = et - st - laserRestSeconds,
                                   .castTime = Param(SkillParam::castTime),
                                   .minTime = laserMinTime,
                                   .maxAngle = laserMaxAngle});
    }
};

// Again and again, but at most once in a frame. After a pause the schedules start over from `st`, and catch up.

class RainSkill : public HazardSkill<> {
public:
    RainSkill() { bPauseOther = true; }

    void OnActive() final {
        isPlay = false;
        remaining = Params().Int(SkillParam::icicleCount);
        createTime = st + DrawInterval();
    }

    void Tick(float time) final {
        if (!std::exchange(isPlay, true)) Monster().PlayRandomHurt(1);
        if (time < createTime || remaining <= 0) return;
        --remaining;
        createTime += DrawInterval();
        Drop();
    }

protected:
    static Vector2 ArenaCorner() { return {GameConfig::MinX, GameConfig::MinY}; }
    static Vector3 Between(Vector2 a, Vector2 b) { return {Random::Range(a.x, b.x), Random::Range(a.y, b.y), 0}; }

private:
    virtual void Drop() = 0;

    float DrawInterval() const {
        return Random::Range(Param(SkillParam::icicleInterval), Param(SkillParam::icicleInterval2));
    }

    int remaining = 0;
    float createTime = 0;
    bool isPlay = false;
};

/// Anywhere in the arena.
class RandomHurtSkill final : public RainSkill {
    enum class Kind { Icicle = 1, Meteor, Candy, Gold };

    void Drop() override {
        switch (Kind{Params().Int(SkillParam::iconId)}) {
            case Kind::Icicle: return Launch(Field().CreateBossIcicle(GetRandomPosition()));
            case Kind::Meteor: return Launch(Field().CreateBossFire(GetRandomPosition()));
            case Kind::Candy: return Launch(Field().CreateBossCandy(GetRandomPosition()));
            case Kind::Gold: return Launch(Field().CreateBossGold(GetRandomPosition()));
        }
    }

    void Launch(FallingHazard* hazard) const {
        Made(hazard).InitParam(Monster(), Param(SkillParam::hitRate), Param(SkillParam::warnSize1),
                               Param(SkillParam::lifeTime));
    }

    Vector3 GetRandomPosition() const {
        const Vector2 corner = ArenaCorner() + Param(SkillParam::warnSize1) / 2;
        return Between(corner, -corner);
    }
};

/// In a square round the monster's target.
class PlayerAroundHurtSkill final : public RainSkill {
    void Drop() override {
        const Vector2 target(Monster().Destination());
        const float reach = Param(SkillParam::disInterval);
        const Vector3 landing = Between(IntoArena(target - reach), IntoArena(target + reach));
        Made(Field().CreateAroundDuwu(landing)).InitParam(Monster().Attack(), Params(), Here());
    }

    static Vector2 IntoArena(Vector2 point) {
        const Vector2 corner = ArenaCorner();
        return {Util::Clamp(point.x, corner.x, -corner.x), Util::Clamp(point.y, corner.y, -corner.y)};
    }
};

class EnemyMineSkill final : public HazardSkill<> {
public:
    void OnActive() override { createTime = st; }

    void Tick(float time) override {
        if (time < createTime) return;
        createTime += Param(SkillParam::callInterval);
        Made(Field().CreateEnemyMine(Here())).InitParam(Monster(), Params());
    }

private:
    float createTime = 0;
};

/// Leaves a pool each time the monster has walked a set distance or, in a death group, when it dies.
class DuwuSkill final : public HazardSkill<> {
public:
    DuwuSkill() { bCanPause = false; }

    void OnActive() override {
        lastPos = Here();
        moveDis = 0;
    }

    void Tick(float time) override {
        if (time <= st || time >= et) return;
        moveDis += Distance(std::exchange(lastPos, Here()), Here());
        if (moveDis < Param(SkillParam::disInterval)) return;
        moveDis = 0;
        GroundPool::IsDuwu(Params()) ? CreateDuwu() : CreateReduceSpeed();
    }

    // A factor of 1 would not slow, so it asks for a pool that hurts.
    void OnDieTrigger() override {
        if (Param(SkillParam::reduceSpeed) == 1) return CreateDuwu();
        Debug::LogError("黄色夹心 真正创建减速区域");
        CreateReduceSpeed();
    }

private:
    void CreateDuwu() const { Made(Field().CreateDuwu(Here())).InitParam(Monster().Attack(), Params()); }

    void CreateReduceSpeed() const {
        Made(Field().CreateReduceSpeedArea(Here())).InitParam(Monster().Attack(), Params());
    }

    Vector3 lastPos;
    float moveDis = 0;  // since the last pool
};

}  // namespace

HORDE_ENEMY_SKILL(ESkillType::AreaHurt, AreaHurtSkill);
HORDE_ENEMY_SKILL(ESkillType::Fire, FireSkill);
HORDE_ENEMY_SKILL(ESkillType::HeadButt, HeadButtSkill);
HORDE_ENEMY_SKILL(ESkillType::Ring, RingSkill);
HORDE_ENEMY_SKILL(ESkillType::Wave, WaveSkill);
HORDE_ENEMY_SKILL(ESkillType::ChaseLaser, ChaseLaserSkill);
HORDE_ENEMY_SKILL(ESkillType::RandomHurt, RandomHurtSkill);
HORDE_ENEMY_SKILL(ESkillType::PlayerAroundHurt, PlayerAroundHurtSkill);
HORDE_ENEMY_SKILL(ESkillType::Mine, EnemyMineSkill);
HORDE_ENEMY_SKILL(ESkillType::Duwu, DuwuSkill);

}  // namespace horde
