/*
 * Keeps a copy of what a hazard needs from its monster, and turns contact with the hero into
 * damage. Logic refreshes that copy before each Advance, and ReadMaster leaves it untouched once
 * the reference is empty.
 */
#include "monsters/hazards/Hazard.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"

namespace horde {

void Hazard::InitProp(const SetupArgs& /*o*/) {
    liveTime = 0;
    master = nullptr;
}

void Hazard::SetMaster(Enemy& monster, float rate, AttackAt moment) {
    master = &monster;
    hitRate = rate;
    attackAt = moment;
    _attack = monster.Attack();
    // Fills the positions at once, so that an InitParam can aim with them before the first Logic.
    ReadMaster();
}

Enemy* Hazard::LivingMaster() const {
    return master.Living();
}

void Hazard::ReadMaster() {
    const Enemy* monster = master.Get();
    if (!monster) return;
    masterPosition = monster->Position();
    masterTarget = monster->Destination();
    if (attackAt == AttackAt::Hit) _attack = monster->Attack();
}

void Hazard::Logic(float delta) {
    liveTime += delta;
    ReadMaster();
    Advance(delta);
}

void Hazard::SyncArea() {
    MyArea().playerTriggers.push_back(this);
}

void Hazard::OnTrigger(Entity& other) {
    if (other.IsPlayer()) OnHeroContact();
}

void Hazard::HurtHero() const {
    GameContext::Entity().Hero().AddDamage(ToInt(Attack() * hitRate), PlayerDamageType::None);
}

void Hazard::AimAt(Vector3 place, Node& picture) {
    const float angle = Util::GetAngle(place, _position);
    GetNode().SetLocalEuler({slant, 0, angle});
    // Set after the node and not as a local angle, so that the slant does not carry over to the
    // picture.
    picture.SetEuler({0, 0, angle});
}

}  // namespace horde
