/*
 * Swings a club round the hero in one sweep at constant speed. The bullet is made hidden and
 * harmless, and a timer starts the swing after the wind-up; until then Logic does nothing. From
 * then on each step puts the club on the hero and turns both the hits and the picture by curAngle,
 * with Sense() giving the direction of the sweep. The skill holds autoAim from the shot until the
 * hero's clip is over.
 */
#include "weapons/starting/WolfTeethStick.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float windUpSeconds = 0.1f;
constexpr float maxAttackAngle = 195;  // the whole sweep, in degrees
constexpr float startAngle = 40;       // the hits start this far before the aim
constexpr float maxAngle = 80;         // and `rotateTr` this far: the picture is drawn leaning into the swing
// Derived from the sweep and its speed, so that the life time, the clip and the turning end
// together. At 390 degrees a second it would be 0.5 s.
constexpr float swingSeconds = maxAttackAngle / GameSkillConfig::WolfTeethStickVelocity;
constexpr float pictureHeight = 0.7f;

}  // namespace

HORDE_WEAPON(HeroSkill::WolfTeethStick, WolfTeethStickSkill);
HORDE_WEAPON(HeroSkill::CactusStick, CactusStickSkill);
HORDE_COMPONENT(WolfTeethStickBullet);
HORDE_COMPONENT(CactusStickBullet);

void WolfTeethStickSkill::Init() {
    MainWeaponSkill::Init();
    autoAim = false;
}

void WolfTeethStickSkill::Shoot() {
    needAim = false;
    autoAim = true;
    Create<WolfTeethStickBullet>(bSuper ? "CactusStickBullet" : "WolfTeethStickBullet", Hero().Position())
        .InitData(attackPos);
    PlayAnimation(false);
}

void WolfTeethStickSkill::PlayShootComplete() {
    MainWeaponSkill::PlayShootComplete();
    autoAim = false;
}

void CactusStickSkill::InitData(int id) {
    WolfTeethStickSkill::InitData(id);
    _lvBulletSize += GameSkillConfig::AddCactusStickSize;
}

void WolfTeethStickBullet::InitProp(const SetupArgs& o) {
    Bullet::InitProp(o);
    // A bonus of 0.5 makes the knock-back one and a half times as strong. It scales the value left
    // by the base, so it has to come second.
    _knockBack *= 1 + PlayerSkill::Hero().ExWolfRebel();
}

void WolfTeethStickBullet::InitData(Vector3 aimPoint) {
    // Kept for StartSwing, so the swing goes where the aim was at the shot, not where it is after
    // the wind-up.
    arrowPos = aimPoint;
    curAngle = 0;
    _speed = 0;
    swinging = BAutoDestroy = Collision = false;
    GetNode().SetLocalScale(0);
    GlobalTimer(windUpSeconds, [this] { StartSwing(); });
}

void WolfTeethStickBullet::StartSwing() {
    swinging = Collision = true;
    collisionAngle = GameSkillConfig::WolfTeethStickAngle * degreesToRadians;
    // The wind-up must not count toward the life time, or the sweep would be cut short.
    LiveTime = 0;
    SetLifeTime(swingSeconds);

    // Logic has not followed the hero yet, so the side and the direction are both judged from
    // where the club was made. An aim straight up or down counts as left.
    bRight = arrowPos.x > _position.x;
    Shoot(arrowPos);
    // Turns back the direction that Shoot has just set, so it has to follow that call.
    direction = Rotated(direction, -Sense() * startAngle);
    _hitDir = Vector2(direction);
    ShowClub();
    PlayWeaponSound(bSuper ? ESoundConfig::Huijian1 : ESoundConfig::Huijian);
}

void WolfTeethStickBullet::ShowClub() {
    GetNode().SetLocalScale(1);
    const std::string_view clip = bSuper ? "xianrenzhang_1" : "langyabang_1";
    Node& picture = Require(Ani, "Ani of a swing").GetNode();
    PlayAnimation(Ani, clip);
    // Fits the clip to the sweep: a clip of 1 s in a swing of 0.5 s plays at speed 2.
    Ani->SetFloat("speed", Ani->ClipLength(clip) / swingSeconds);

    // Turning it upside down and flipping it back leaves it mirrored.
    picture.SetLocalScale(bSuper ? 1.0f : 2.0f);
    picture.SetLocalEuler({0, 0, bRight ? 0 : -180});
    const Vector3 scale = root->LocalScale();
    root->SetLocalScale({scale.x, bRight ? std::abs(scale.y) : -std::abs(scale.y), scale.z});
    const Vector3 place = root->LocalPosition();
    root->SetLocalPosition({place.x, pictureHeight, place.z});
    TurnClub();  // a swing that starts during a pause must not show the last one's turn
}

void WolfTeethStickBullet::TurnClub() {
    // The picture turns from 80 degrees before the aim to 115 past it, while the hits go from 40
    // before to 155 past.
    Require(rotateTr, "rotateTr of a swing").SetLocalEuler({0, 0, Sense() * (curAngle - maxAngle)});
}

void WolfTeethStickBullet::Logic(float dt) {
    if (!swinging) return;
    _position = PlayerSkill::Hero().Position();
    // A long frame cannot carry the sweep too far: an angle of 210 is used as 195. The club then
    // stays in its last position without hitting until its life time ends.
    if (curAngle >= maxAttackAngle) {
        curAngle = maxAttackAngle;
        Collision = false;
    }
    // At a curAngle of 40 the hits point straight at the aim. The length of _hitDir carries the
    // bullet's size.
    _hitDir = Vector2(Normalized(Rotated(direction, Sense() * curAngle))) * Size();
    TurnClub();
    // Advanced after use, so the first step hits at the very start of the sweep.
    curAngle += dt * GameSkillConfig::WolfTeethStickVelocity;
}

void WolfTeethStickBullet::OnTriggerComplete(Entity& other) {
    const BloodEffect blood = PlayerSkill::Hero().ExWolfBloodEffect();
    // Without the equipment effect a hit leaves no debuff.
    if (!blood.has) return;
    other.AddDeBuff(EDeBuffType::WolfBlood,
                    {.value = blood.attackRate, .duration = blood.duration, .interval = blood.interval});
}

}  // namespace horde
