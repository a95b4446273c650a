/*
 * Creates daggers at the hero and lets each run itself on timers. InitData hides the dagger and
 * takes away its speed, scale and collision, TakeAim fixes its place and direction after the
 * wind-up, and Throw gives back what was taken once its turn in the burst has come. The number
 * passed along from curCnt sets both its angle in the fan and its extra wait. The super goes
 * through the same steps and adds a chance of poison on a hit.
 */
#include "weapons/starting/Dagger.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float windUpSeconds = 0.25f;
constexpr float staggerSeconds = 0.03f;  // for each dagger before it in the burst
constexpr float growSeconds = 0.2f;
constexpr float handDistance = 0.2f;  // from the hero's middle

}  // namespace

HORDE_WEAPON(HeroSkill::Dagger, DaggerSkill);
HORDE_WEAPON(HeroSkill::SuperDagger, SuperDaggerSkill);
HORDE_COMPONENT(DaggerBullet);
HORDE_COMPONENT(SuperDaggerBullet);

void DaggerSkill::ComputeProper() {
    MainWeaponSkill::ComputeProper();
    AddShots(Hero().ExDagger());
    AttackPenetrate += Hero().ExDaggerThrough();
}

void DaggerSkill::Shoot() {
    needAim = false;
    Create<DaggerBullet>(bSuper ? "SuperDaggerBullet" : "DaggerBullet", Hero().Position()).InitData(curCnt++);
    PlayAnimation(false);
}

void DaggerBullet::InitData(int cnt) {
    curSpeed = Speed();
    rootScale = root->LocalScale().x;
    fullHitRect = _hitRect;
    angle = GameSkillConfig::DaggerBulletAngle * skill->FanSteps(cnt);

    // Speed, scale and hit box have to be saved before this point. Saved after the scale is
    // zeroed, rootScale would be 0 and the dagger would never grow.
    _speed = 0;
    Collision = false;
    root->SetLocalScale(0);
    Require(Ani, "Ani of a dagger").GetNode().SetActive(false);  // which also wipes the trail under it
    Delay(windUpSeconds, [this, cnt] { TakeAim(cnt); });
}

void DaggerBullet::TakeAim(int cnt) {
    const Vector3 from = PlayerSkill::Hero().Position();
    // The aim is read after the wind-up, so it follows a target that has moved since Shoot. The
    // cast throws std::bad_cast if the dagger belongs to a skill of another kind.
    const Vector3 aim = Normalized(dynamic_cast<const MainWeaponSkill&>(*skill).attackPos - from);
    _position = from + handDistance * aim;
    direction = Normalized(Rotated(aim, angle));
    // Dagger 0 is thrown at once and dagger 3 after 0.09 s, which is 0.34 s after its creation.
    // The side is taken from the aim itself, not from the dagger's turned direction, so a fan
    // across the vertical is mirrored as one.
    Delay(static_cast<float>(cnt) * staggerSeconds, [this, toTheRight = aim.x > 0] { Throw(toTheRight); });
}

void DaggerBullet::Throw(bool toTheRight) {
    Shoot(_position + direction);
    _speed = curSpeed;
    Collision = true;
    // Restarts the clock, so that the hidden wait does not shorten the flight.
    LiveTime = 0;

    Node& picture = Ani->GetNode();
    Vector3 scale = picture.LocalScale();
    scale.x = toTheRight ? -std::abs(scale.x) : std::abs(scale.x);
    picture.SetLocalScale(scale);
    picture.SetActive(true);
    PlayAnimation(Ani, bSuper ? "bishou_2" : "bishou_1");

    // The root is still at scale 0 here, so this empties the hit box until the tween's first step
    // instead of leaving it full size.
    UpdateScale();
    Tween::Scale(*root, rootScale, growSeconds).OnUpdate([this] { UpdateScale(); });
    PlayWeaponSound(bSuper ? ESoundConfig::yueyingzhan : ESoundConfig::Renzhebiao);
}

void DaggerBullet::UpdateScale() {
    // With a rootScale of 2, a root that has grown to 1 gets half of the full box. A rootScale of
    // 0 gives an empty box instead of a division by zero.
    _hitRect = fullHitRect * (rootScale > 0 ? root->LocalScale().x / rootScale : 0);
}

void DaggerBullet::OnCollisionEnemy(Entity&) {
    PlayWeaponSound(ESoundConfig::Voice_feidao_shouji1);
}

void SuperDaggerBullet::OnTriggerComplete(Entity& other) {
    using namespace GameSkillConfig;
    // With a probability of 0.3, a roll of up to 0.3 poisons and a higher one does not.
    if (other.Destroyed() || Random::Range(0.0f, 1.0f) > DaggerPoisonedProbability) return;
    other.AddDeBuff(
        EDeBuffType::Poisoned,
        {.value = DaggerPoisonedHurtRate, .duration = DaggerPoisonedTime, .interval = DaggerPoisonedInterval});
}

}  // namespace horde
