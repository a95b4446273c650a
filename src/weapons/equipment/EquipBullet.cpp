/*
 * Sets up a damage area from its table row and the hero's bonuses, then ages it, sizes it and
 * enters it among the triggers of its area. InitProp does this anew at each set-up, and derived
 * classes call it before adding their own values. Logic destroys the bullet when its time is up
 * and counts down the waits that HandleHit notes.
 */
#include "weapons/equipment/EquipBullet.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/ConfigManager.h"
#include "framework/AppContext.h"

namespace horde {

void EquipBullet::InitProp(const SetupArgs& o) {
    PlayerTool::InitProp(o);
    hitTimer.Clear();
    if (!_config) _config = RowOf(Id());
    const EquipBulletData& row = Config();
    const Player& hero = GameContext::Entity().Hero();

    // Bonuses are shares: 4 seconds with a bonus of 0.25 last 5.
    SetLifeTime(row.lifeTime * (1 + ExLifeTime()));
    _speed = row.speed * (1 + hero.ExBulletSpeed());
    attackRatio = magnification = row.magnification;
    baseAttack = std::ceil(magnification * hero.Attack());
    _knockBack = row.knockback;
    TakeAttackSnapshot();

    // The order matters: SetScale reads exScale, so the old share is cleared and InitExSize has
    // its say before the size is set.
    exScale = 0;
    InitExSize();
    SetScale(row.scale);
    const Vector3 angles = GetNode().Euler();
    GetNode().SetEuler(row.incline ? Vector3(slant, angles.y, angles.z) : Vector3());
}

const EquipBulletData* EquipBullet::RowOf(int id) {
    return AppContext::Config().GetEquipBullet(id);
}

// A value of 2 with an exScale of 0.5 gives a diameter of 3 and a _size, the radius, of 1.5. A
// later change of exScale shows only at the next call.
void EquipBullet::SetScale(float value) {
    _scale = value;
    const float diameter = value * (1 + exScale);
    GetNode().SetLocalScale(diameter);
    _size = diameter / 2;
}

// A clip of 1 second in a row life of 2 plays at 0.5. A row without a life time leaves the speed
// at 1.
float EquipBullet::SpeedToSpanLife(float seconds) const {
    return Config().lifeTime > 0 ? seconds / Config().lifeTime : 1;
}

void EquipBullet::Logic(float delta) {
    LiveTime += delta;
    if (LifeTime() > 0 && LiveTime >= LifeTime()) Destroy();

    hitTimer.CountDown(delta, ignoreHitList);
}

void EquipBullet::SyncArea() {
    Area& area = MyArea();
    area.enemyTriggers.push_back(this);
    if (DestroyOtherBullet()) area.enemyBulletTriggers.push_back(this);
}

void EquipBullet::HandleHit(Enemy& enemy, int64_t /*damage*/) {
    if (Config().interval > 0) hitTimer.NoteHitFor(enemy.EntityId, Config().interval);
}

}  // namespace horde
