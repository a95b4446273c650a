/// The base of everything on the battle field. Pooled; only the entity manager makes, ticks and recycles entities.
///
/// One use runs Init, then Logic in every frame, Destroy, the death animation, WillRelease and Recycle. When the field
/// is cleared, Recycle comes without the three before it: whatever must happen on every way out belongs in CleanUp.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/entity/Area.h"
#include "battle/entity/EntityEnums.h"
#include "battle/entity/EntityRef.h"
#include "battle/entity/SetupArgs.h"
#include "data/WeaponEnums.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/Entry.h"

namespace horde {

class Animator;
class BaseDebuff;
class Enemy;
class Skeleton;

/// One application of a debuff. Times are in seconds.
struct DebuffParams {
    float value = 0;
    float duration = 0;
    float interval = 0;  // between the hits of bleeding and poison
};

/// The ids of entities that a search leaves out.
using IgnoreList = std::span<const int>;

class Entity : public Entry {
public:
    Entity();
    ~Entity() override;

    // Life cycle

    void Init(const SetupArgs& o);
    /// The subclass's set-up. It must reset whatever an earlier use has left; `EntityId` is still the earlier one.
    virtual void InitProp(const SetupArgs& o) = 0;
    virtual void Logic(float /*delta*/) {}
    /// Starts the death of a living entity.
    virtual void Destroy();
    virtual void AutoDestroy(DeathReason reason);
    /// Must call back when the death animation is over.
    virtual void PlayDie(Callback callback) { callback(); }
    /// The end of the death: runs CleanUp and cancels what `Activity()` owns. The next pass recycles the entity.
    virtual void WillRelease();
    /// Ends the entity and everything that it or its nodes have started, and hands it back to its pool.
    virtual void Recycle();
    virtual void ClearAgent();

    EntityState State() const { return _state; }
    bool Destroyed() const { return _state != EntityState::Live; }
    bool ShouldRelease() const { return _state == EntityState::Release; }
    /// Alive until the entity is recycled.
    LifeToken ThisUse() const { return use.Token(); }

    /// Hangs the entity under `parent`, keeping its place in the world. If that is a part of another entity, this one
    /// gets OnCarrierGone when the other is recycled.
    void AttachTo(Node& parent);

    // Timers that never outlive this use of the entity

    /// Real seconds, pause or not. The id is one of AppContext::Routine().
    int GlobalTimer(float seconds, Callback callback);
    /// Real seconds, but it waits for the end of a pause. The id is one of GameContext::Routine().
    int BattleTimer(float seconds, Callback callback);
    /// Scaled seconds. A tween of the entity's node, which CancelDelays kills with all the others.
    Tween Delay(float seconds, Callback callback);
    void CancelDelays();

    // What it is

    /// A body with an avoidance agent.
    virtual bool IsCollide() const = 0;
    /// Acts on contact.
    virtual bool IsTrigger() const = 0;
    virtual bool IsStatic() const { return false; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsBoss() const { return _isBoss; }
    virtual void SetIsBoss(bool value) { _isBoss = value; }
    /// Null for anything but a monster.
    virtual Enemy* AsEnemy() { return nullptr; }
    /// A monster's projectile, which a storm wipes out.
    virtual bool IsEnemyBullet() const { return false; }
    /// Ended by EntityManager::ClearEnemy.
    virtual bool AutoKill() const { return false; }

    // Values

    /// With the slows and hastes applied.
    virtual float Speed() const;
    virtual int Defense() const { return _defense; }
    virtual float Attack() const { return _attack; }
    /// The collision radius.
    virtual float Size() const { return _size; }
    virtual int64_t Life() const { return _life; }
    virtual void SetLife(int64_t value);
    virtual bool KnockSafe() const { return false; }
    /// How hard a hit by this entity throws a monster back.
    virtual float KnockBack() const { return 0; }
    /// For developers: makes the entity nearly immortal, or mortal again.
    virtual void HpTest(bool /*isMax*/) {}

    // Position and crowd avoidance

    Vector3 Position() const { return _position; }
    /// Moves neither the node nor the agent.
    void SetPosition(Vector3 value) { _position = value; }
    virtual void UpdatePosition() { ComputeArea(); }
    /// Takes the agent's position, if there is one, and moves the node there.
    virtual void SyncPosition();
    /// The priority in avoidance; see CollisionValue.
    virtual int Rate() const { return _rate; }
    virtual void SetRate(int value);
    int FirstRate() const { return _firstRate; }
    void SetFirstRate(int value) { _firstRate = value; }
    virtual float extraSqueeze() const;
    virtual void SetRadius(float radius);
    virtual void SetPreferredVelocity(Vector3 move);

    // Grid and hit shapes. The other entity of a test counts as a circle.

    /// Finds the cell of the position and enrols there.
    void ComputeArea();
    /// Enrols the entity in the lists of MyArea.
    virtual void SyncArea() = 0;
    virtual bool IsBig() const;
    /// Its cell, or the one cell of all big entities.
    Area& MyArea() const;

    /// Calls OnTrigger on a hit.
    virtual bool CheckCollision(Entity& other);
    virtual void OnTrigger(Entity& /*other*/) {}
    virtual bool checkHit(Entity& other, float otherSize);
    /// Runs in every circle test, hit or not. `distance` is squared.
    virtual void OnCheckHit(Entity& /*other*/, float /*distance*/) {}
    virtual bool CheckRectHit(Entity& /*r2*/, float /*size*/) { return false; }
    virtual bool CheckRectHitCircle(Entity& other, float size);
    virtual bool CheckPieHit(Entity& other, float otherSize);
    virtual bool CheckHollowHitCircle(Entity& other, float otherSize);

    Vector2 HitDir() const { return _hitDir; }
    Vector3 HitRect() const { return _hitRect; }
    float HollowSize() const { return _hollowSize; }

    // Searches for living monsters. Those that answer a position fall back on a point in a random direction.

    /// The nearest of the first ring of cells that holds any, which need not be the nearest of all. Ignores
    /// `Collision`.
    Entity* FindCloest(IgnoreList ignoreList = {}) const;
    Entity* FindCloestInRange(float range, IgnoreList ignoreList = {}) const;
    Vector3 GetCloestAttackPos(float range, IgnoreList ignoreList = {}) const;
    std::vector<Entity*> FindRangeEntitys(float range, IgnoreList ignoreList = {}) const;
    /// The same without allocating: replaces the contents of `targets`.
    void FindRangeEntitys(float range, IgnoreList ignoreList, std::vector<Entity*>& targets) const;
    /// A random one.
    Entity* GetAttackRangeEntity(float range, IgnoreList ignoreList = {}) const;
    Vector3 GetAttackRangeEntityPos(float range, IgnoreList ignoreList = {}) const;
    bool CheckInAttackRange(const Entity& enemy, float range) const;
    static Vector3 RandomShootDir();

    // The steps of those searches

    struct Nearest {
        Entity* entity = nullptr;
        float distance = std::numeric_limits<float>::max();  // squared
    };
    /// In one cell, and in one ring of cells round the entity's own. Of equally near monsters, the first.
    Nearest FindInArea(const Area& area, IgnoreList ignoreList) const;
    Nearest FindEntity(int ring, IgnoreList ignoreList) const;
    /// Appends a monster that is alive, collides, is within range and is not ignored. Answers whether it did.
    bool AddCanAttackList(Entity& enemy, IgnoreList ignoreList, float range, std::vector<Entity*>& targets) const;
    void CheckArea(const Area& area, std::vector<Entity*>& targets, IgnoreList ignoreList, float range) const;

    // Debuffs: at most one object of each kind

    virtual void AddDeBuff(EDeBuffType debuff, DebuffParams p);
    virtual void RemoveDeBuff(EDeBuffType debuff);
    virtual void AddDeBuffComplete(EDeBuffType /*debuff*/) {}
    BaseDebuff* GetDebuff(EDeBuffType debuff) const { return debuffs.empty() ? nullptr : FindDebuff(debuff); }
    bool HasDebuff(EDeBuffType debuff) const { return GetDebuff(debuff) != nullptr; }
    /// The largest or smallest of 1 and the debuff's values; 0 without that debuff.
    float GetDebuffVal(EDeBuffType debuff, bool isMax) const;
    /// For the subclass's Logic to call.
    void RefreshDeBuff(float delta);

    // Presentation

    /// The node that carries the picture.
    virtual Node& Body() const { return GetNode(); }
    virtual void Face(EFace face);
    virtual void Play(ERoleState /*state*/, bool /*bVisible*/) {}
    /// Shows a damage number.
    void FlyHurt(int64_t hurt, DamageSkill blank, Damage damage) const;
    /// "999", "1.50k", "12.3k", "123m": never more than six characters.
    static std::string HurtText(int64_t hurt);
    /// Stands the picture up toward the slanted camera.
    void AdjustRotation();
    /// Whether developers have asked to see the outlines of the hit shapes.
    static bool ShowsOutlines();
    /// These do nothing for a template without that part.
    static void PlayAnimation(Animator* animator, std::string_view name, float speed = 1);
    static void PlaySkAnimation(Skeleton* skeleton, std::string_view name, bool loop, float speed = 1);
    static void SetSkAnimationSpeed(Skeleton* skeleton, float speed);

    // Motion

    /// Mirrors a direction that leads out of the arena, or off the screen. Answers whether it did.
    bool CheckBoundaryReboud(Vector2& direction) const;
    bool CheckScreenEdge(Vector3& direction) const;
    /// Counter-clockwise from one direction to the other, 0 to 360.
    static float GetTargetAngle(Vector3 pos1, Vector3 pos2);

    /// The angle about x at which pictures face the camera.
    static constexpr float slant = -45;

    int EntityId = -1;
    int sid = -1;  // the avoidance agent, or -1
    int areaX = 0;
    int areaY = 0;
    float collisionAngle = 0;  // a sector's opening, in radians
    bool Collision = false;    // takes part in collisions

protected:
    /// Runs once in each use, on whichever way out comes first: WillRelease or Recycle. For what does not end by
    /// itself with `Activity()`, such as a place in a weapon's list or an obstacle.
    virtual void CleanUp() {}
    /// The entity that this one hung under is being recycled, and this one has been moved to the battle's root.
    /// It ends on the spot unless the subclass says otherwise.
    virtual void OnCarrierGone() { WillRelease(); }

    EntityState _state = EntityState::Release;
    ECollisionStyle collisionStyle = ECollisionStyle::Circular;
    Vector3 _position;
    float _size = 0;
    Vector2 _hitDir;   // a rectangle's unit direction; a sector's axis, as long as its radius
    Vector3 _hitRect;  // half width, half length, and 1 to start at the position or 0 to be centred on it
    float _hollowSize = 0;
    float _speed = 0;
    float _attack = 0;
    int _defense = 0;
    int64_t _life = 0;
    int _firstRate = 0;
    bool _isBoss = false;
    std::vector<BaseDebuff*> debuffs;

private:
    struct Pose {
        Vector3 euler;
        Vector3 scale;
    };

    void End();
    void DropCarried();
    BaseDebuff* FindDebuff(EDeBuffType debuff) const;
    BaseDebuff& CreateDebuff(EDeBuffType debuff);

    int _rate = 0;
    bool cleanedUp = true;
    Lifetime use;
    std::optional<Pose> unattachedPose;  // put back at Recycle, so that a parent leaves no mark on the next use
    std::vector<EntityRef<Entity>> carried;
    std::vector<std::unique_ptr<BaseDebuff>> debuffStore;  // owns the objects, which serve again after they expire
};

/// An entity that does not walk. One that moves all the same calls ComputeArea itself to change cells.
class StaticEntity : public Entity {
public:
    bool IsStatic() const override { return true; }
    float Speed() const override { return 0; }
    void UpdatePosition() override { SyncArea(); }
};

}  // namespace horde
