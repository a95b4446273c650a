/// The base of what a monster's skill puts on the field to harm the hero. Pooled: the skill has the entity manager make
/// one and then calls its InitParam, which must reset whatever an earlier use has left.
///
/// A hazard may outlive its monster. From then on it keeps what it last knew of it.
#pragma once

#include "battle/entity/Entity.h"

namespace horde {

class ParamMap;

class Hazard : public Entity {
public:
    bool AutoKill() const override { return true; }
    bool IsCollide() const final { return false; }
    bool IsTrigger() const override { return true; }
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) final;
    void SyncArea() override;
    void OnTrigger(Entity& other) override;

protected:
    /// Which attack of the monster counts. They differ when a challenge boss enters its next stage in between.
    enum class AttackAt { Creation, Hit };

    void SetMaster(Enemy& monster, float rate, AttackAt moment);
    /// For calling the monster's hooks: null once it is dying or gone.
    Enemy* LivingMaster() const;
    Vector3 MasterPosition() const { return masterPosition; }
    /// What the monster chases: the hero, or the end of its route.
    Vector3 MasterTarget() const { return masterTarget; }

    /// One frame, which `liveTime` already includes.
    virtual void Advance(float delta) = 0;
    /// In every frame in which the hero touches the hazard while `Collision` is on.
    virtual void OnHeroContact() { HurtHero(); }
    void HurtHero() const;

    /// Points a picture that is drawn upward toward `place`. `picture` is laid on the ground, where it covers a
    /// rectangle of that heading; standing, it would look longer and steeper than what it hits.
    void AimAt(Vector3 place, Node& picture);

    float liveTime = 0;  // its age
    float lifeTime = 0;  // the age at which it ends
    float hitRate = 1;   // the factor on the attack

private:
    void ReadMaster();

    EntityRef<Enemy> master;
    AttackAt attackAt = AttackAt::Creation;
    Vector3 masterPosition;
    Vector3 masterTarget;
};

}  // namespace horde
