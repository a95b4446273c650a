/// The pools that monsters leave on the ground. Pools of one class do not add up: however many the hero stands in, at
/// most one acts in a frame, and they share the time between two acts.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class GroundPool : public Hazard {
public:
    /// The values of "iconId" in the skills that leave pools.
    enum class Kind { Poison = 1, Fire, Slow };
    static Kind KindOf(const ParamMap& p);
    static bool IsDuwu(const ParamMap& p) { return KindOf(p) == Kind::Poison || KindOf(p) == Kind::Fire; }

    bool IsStatic() const final { return true; }
    void InitProp(const SetupArgs& o) final;
    virtual void InitParam(float attack, const ParamMap& p);

    HORDE_MORE_FIELDS(Entity, root)

protected:
    /// What all pools of a class share. Each pool counts itself in its logic, and one may act only while the count
    /// equals their number. Until one has acted the count drifts, so the first act comes up to `all` frames late.
    struct Tally {
        int all = 0;
        int counted = 0;
        bool actedLastFrame = false;
        float secondsInside = 0;  // since the last effect on the hero
    };

    void Advance(float delta) override;
    void CleanUp() override;

    float hitInterval = 1;

private:
    void OnHeroContact() final;
    virtual Tally& ClassTally() const = 0;
    virtual bool IsDue(float secondsInside) const = 0;
    virtual void HurtPlayer() = 0;

    Handle<Node> root;  // one unit across at scale 1
};

/// Poison or a ground fire. One sound loops from the first fire until no pool of either look is left.
class Duwu final : public GroundPool {
public:
    void InitParam(float attack, const ParamMap& p) override;
    static void ClearStaticData();

    HORDE_MORE_FIELDS(GroundPool, img, duwuAni, fireAni)

private:
    void Advance(float delta) override;
    void CleanUp() override;
    Tally& ClassTally() const override { return tally; }
    bool IsDue(float secondsInside) const override { return secondsInside > hitInterval; }
    void HurtPlayer() override { HurtHero(); }
    void Ignite();

    static Tally tally;

    Handle<SpriteRenderer> img;  // the poison
    Handle<Animator> duwuAni;
    Handle<Animator> fireAni;
    float hideTime = 0;  // the end of its life, in which it fades
    bool isPoison = true;
    bool isHiding = false;
};

/// Slows the hero, and does no damage.
class ReduceSpeedArea final : public GroundPool {
public:
    void InitParam(float attack, const ParamMap& p) override;
    static void ClearStaticData() { tally = {}; }

private:
    Tally& ClassTally() const override { return tally; }
    bool IsDue(float secondsInside) const override { return secondsInside >= hitInterval; }
    void HurtPlayer() override;

    static Tally tally;

    float reduceSpeedRatio = 1;
};

}  // namespace horde
