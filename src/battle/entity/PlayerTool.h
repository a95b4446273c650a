/// The base of the hero's projectiles: a trigger that hits each monster once, knocks it back and may roll special hits.
/// The subclass takes the attack snapshot, sets the values below and enrols itself in the grid.
#pragma once

#include "battle/entity/Attack.h"
#include "battle/entity/Entity.h"

namespace horde {

class LevelData;

class PlayerTool : public Entity {
public:
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return true; }
    float KnockBack() const override { return _knockBack; }
    void InitProp(const SetupArgs& o) override;
    /// Only a monster takes damage.
    void OnTrigger(Entity& other) override;

    /// Whether hits roll for an instant kill, a holy and a critical hit.
    virtual bool CanStrike() const { return true; }
    virtual void HandleHit(Enemy& /*enemy*/, int64_t /*damage*/) {}
    /// One more share in the damage formula.
    virtual float ExAttack() { return 0; }
    /// After every touch, whether it dealt a hit or not.
    virtual void TriggerCollision(Entity& /*other*/) {}
    /// False when the id was there already.
    virtual bool AddIgnoreHitList(int id);
    virtual float ExLifeTime() const;

    bool HasHit(int id) const;
    float LifeTime() const { return lifeTime; }
    void SetLifeTime(float value) { lifeTime = value; }

protected:
    void TakeAttackSnapshot() { Util::InitBulletOrPlayerTrigger(_attack, bonuses); }

    LevelData* _data = nullptr;  // the battle's record
    float LiveTime = 0;          // advanced by the subclass
    std::vector<int> ignoreHitList;
    AttackBonuses bonuses;
    float attackRatio = 1;
    float extraCriticalHitRate = 0;
    float magnification = 0;
    float baseAttack = 0;  // against which a damage number counts as big
    float _knockBack = 0;

private:
    float lifeTime = 0;
};

}  // namespace horde
