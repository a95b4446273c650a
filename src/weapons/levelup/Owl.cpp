/*
 * Sends owls into orbit and turns them from the weapon's Tick, since their own Logic is empty. A
 * shot goes through SendOwl, which lists the owl in bulletList and gives it its place on a ring.
 * Rotate then moves the listed owls, ages their hits and lets them hit the same monsters again
 * after each half turn.
 */
#include "weapons/levelup/Owl.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float halfTurn = 180;
constexpr float leastRehitSeconds = 0.1f;  // a monster that is being touched at the half turn is not hit twice
constexpr float leaveSeconds = 0.1f;

}  // namespace

HORDE_WEAPON(HeroSkill::Owl, OwlSkill);
HORDE_WEAPON(HeroSkill::GroupAttack, GroupAttackSkill);
HORDE_COMPONENT(OwlBullet);
HORDE_COMPONENT(GroupAttackBullet);

void OwlSkill::Tick(float dt) {
    PlayerSkill::Tick(dt);
    bulletList.ForEach([dt](OwlBullet& owl) { owl.Rotate(dt); });
}

// An owl copies its speed and range in InitData, so those in flight would keep the old values.
// They are destroyed instead.
void OwlSkill::ComputeProper() {
    PlayerSkill::ComputeProper();
    Unload();
}

void OwlSkill::Unload() {
    bulletList.DestroyAll();
}

void OwlSkill::Shoot() {
    SendOwl("OwlBullet", OwlBullet::Ring::Inner);
    ++curCnt;
}

// Both owls get the same curCnt, which goes up only after the pair, so each ring is filled place
// by place.
void GroupAttackSkill::Shoot() {
    for (const auto ring : {OwlBullet::Ring::Inner, OwlBullet::Ring::Outer}) SendOwl("GroupAttackBullet", ring);
    ++curCnt;
}

void OwlSkill::SendOwl(std::string_view name, OwlBullet::Ring ring) {
    bulletList.Add(Create<OwlBullet>(name, Hero().Position())).InitData(curCnt, ring);
}

void OwlBullet::InitData(int cnt, Ring ring) {
    bEx = ring == Ring::Outer;
    curAngle = _speed = 0;
    TimeAutoDestroy = BAutoDestroy = false;
    rehit.Clear();
    flySpeed = skill->FlySpeed;
    range = skill->OwlRange;
    // The gap grows with the owl: at 1.5 times the row's first size it is 1.5 times
    // GroupAttackSkillExtDis.
    if (bEx) range += skill->BulletSize / cfg->size.at(0) * GameSkillConfig::GroupAttackSkillExtDis;

    _position += OffsetAt(RingAngle(cnt, skill->MaxAttackCnt));
    angle = GetAngle(_position);  // the node still stands on the hero

    // CheckDir mirrors the picture with a negative x, so the sign is dropped here.
    aniScale = std::abs(Require(Ani, "Ani of an owl").GetNode().LocalScale().x);
    PlayAnimation(Ani, bSuper ? "maotouying_2" : "maotouying_1");
    CheckDir();
}

Vector3 OwlBullet::OffsetAt(float degrees) const {
    return Stretched(Heading(degrees) * range);
}

void OwlBullet::Rotate(float time) {
    const float turn = flySpeed * time;
    // Keeps the angle within -180 to 180: 170 plus a turn of 20 gives -170.
    angle = std::remainder(angle + (bEx ? -turn : turn), 360.0f);
    _position = PlayerSkill::Hero().Position() + OffsetAt(angle);
    CheckDir();

    rehit.Advance(time);
    curAngle += std::abs(turn);
    if (curAngle <= halfTurn) return;
    // Keeps the excess, so 185 degrees leave 5 towards the next half turn.
    curAngle -= halfTurn;
    rehit.ExpireOlderThan(leastRehitSeconds, ignoreHitList);
}

/// The picture faces left, which is the way of an inner owl above the hero.
void OwlBullet::CheckDir() {
    const bool above = _position.y > PlayerSkill::Hero().Position().y;
    // An inner owl keeps its picture above the hero and is mirrored below. For an outer one it is
    // the reverse.
    Ani->GetNode().SetLocalScale({above != bEx ? aniScale : -aniScale, aniScale, aniScale});
}

void OwlBullet::OnCollisionEnemy(Entity& other) {
    rehit.NoteHit(other.EntityId);
}

// Stops hitting at once, though the owl stays for another 0.1 s.
void OwlBullet::TimeEndComplete() {
    Collision = false;
    Delay(leaveSeconds, [this] { Destroy(); });
}

}  // namespace horde
