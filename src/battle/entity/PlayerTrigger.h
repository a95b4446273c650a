/// The base of the hero's damage areas. An area is in no list of the grid: its class finds the monsters that it touches
/// and calls OnTrigger, which deals plain damage. Set up with {bullet row id, weapon id, weapon}.
#pragma once

#include "battle/entity/Attack.h"
#include "battle/entity/Entity.h"
#include "battle/entity/WeaponMade.h"
#include "engine/motion/Animator.h"

namespace horde {

class PlayerTrigger : public StaticEntity, public WeaponMade {
public:
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return true; }
    void InitProp(const SetupArgs& o) override;
    void SyncArea() override {}
    /// `other` must be a monster.
    void OnTrigger(Entity& other) override;

    void SetAngle(Vector3 targetPos);
    /// The turn from straight up toward `pos`: negative to the right.
    float GetAngle(Vector3 pos) const;
    int BaseAttack() const;

    HORDE_MORE_FIELDS(StaticEntity, Ani, root, testTr)

protected:
    Animator* Ani = nullptr;
    Node* root = nullptr;    // scaled to the weapon's bullet size
    Node* testTr = nullptr;  // the outline that developers can show
    AttackBonuses bonuses;
    float attackRatio = 1;
};

}  // namespace horde
