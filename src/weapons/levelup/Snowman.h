/// The snowman and its super, the cold snowman: lobbed all round the hero, each melts into a pool that hurts.
/// The weapon deals the pools' damage, so that a monster in several of them is hurt only once.
#pragma once

#include "battle/entity/PlayerTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/LiveEntities.h"
#include "weapons/PlayerSkill.h"

namespace horde {

class Snowman : public PlayerTrigger {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;
    /// Starts throw `index`, from 0, of a burst of `count`.
    virtual void InitData(int index, int count);
    /// A pool hurts the monsters in it that are not yet listed, and lists them.
    void OnHurt(std::vector<int>& hurtList);

    HORDE_MORE_FIELDS(PlayerTrigger, aniRoot, idleAni, sprite)

private:
    enum class Phase { Flying, Lying, Vanishing };

    void Fly(float delta);
    void CreateBomb();
    void PlayIdle();
    void Disappear();

    Node* aniRoot = nullptr;           // holds the splash, which is `Ani`, and the pool
    Animator* idleAni = nullptr;       // the pool, drawn with a radius of 1
    SpriteRenderer* sprite = nullptr;  // the snowman in flight

    Phase phase = Phase::Flying;
    Vector3 lastPos;    // where the flight began
    Vector3 middlePos;  // the control point of its curve
    Vector3 targetPos;
    float bezierTime = 0;  // the whole flight
    float throwTime = 0;
    float angle = 0;
    float LiveTime = 0;  // since the landing
    float LifeTime = 0;
};

class ColdSnowmanBullet final : public Snowman {
public:
    void InitData(int index, int count) override;
};

class SnowmanSkill : public PlayerSkill {
public:
    void Tick(float dt) override;
    void Shoot() override;

private:
    float hurtTime = 0;
    LiveEntities<Snowman> snowmanList;
    std::vector<int> hurtList;
};

class ColdSnowmanSkill final : public SnowmanSkill {};

}  // namespace horde
