/// The thunder code and its super, the arc: bolts that strike one monster at once and may stun it. An arc's bolt then
/// jumps on from monster to monster.
#pragma once

#include "battle/entity/PlayerTrigger.h"
#include "weapons/PlayerSkill.h"

namespace horde {

class ThunderCodeSkill : public PlayerSkill {
public:
    void Shoot() override;

private:
    void InitData(int id) override;
};

class ArcElectricitySkill final : public ThunderCodeSkill {
public:
    void Shoot() override;
};

/// What bolts and the links of a chain share. They have no hit shape: each strikes one monster when it is set up.
class Lightning : public PlayerTrigger {
public:
    void InitProp(const SetupArgs& o) override;

protected:
    void MoveTo(Vector3 pos);
    /// Hurts the monster and may stun it. A bolt rolls for the stun after its hit, a link of a chain before.
    void Strike(Entity& monster, bool rollStunFirst = false);
    /// Starts a chain of at most that many links, if a monster that has not been struck is near.
    void JumpOn(int links);

    /// Moves the clock on, for Passed.
    void Advance(float delta);
    /// True in the one frame in which the clock goes beyond that time.
    bool Passed(float seconds) const { return earlierWaitTime <= seconds && bWaitTime > seconds; }

    float vertigoProbability = 0;
    /// The monsters struck so far. Each link gets a copy, since a chain outlives the bolt that started it.
    std::vector<int> ignoreHitList;

private:
    float bWaitTime = 0;  // seconds since the strike
    float earlierWaitTime = 0;
};

class LightningBolt : public Lightning {
public:
    HORDE_MORE_FIELDS(Lightning, baoAni)

protected:
    Vector3 AnywhereInRange() const;
    /// Falls on the target or, without one, harmlessly on `miss`.
    void Fall(Entity* target, Vector3 miss, ESoundConfig strikeSound, std::string_view clip);
    void PlayBurst(std::string_view clip);

    Animator* baoAni = nullptr;  // the burst on the ground
};

class ThunderCodeBullet final : public LightningBolt {
public:
    void InitData();
    void Logic(float delta) override;
};

class ArcElectricityBullet final : public LightningBolt {
public:
    /// Picks a monster that is not in the burst's list, and adds it.
    void InitData(std::vector<int>& ignoreList);
    void Logic(float delta) override;

private:
    float aniTime = 0;  // the lengths of the two clips
    float baoCompleteTime = 0;
};

class ArcElectricityChain final : public Lightning {
public:
    /// Reaches from where it was made to the monster. `links` counts this one.
    void InitData(Entity& monster, int links, const std::vector<int>& struck, float stunChance);
    void Logic(float delta) override;

private:
    int springbackCnt = 0;
};

}  // namespace horde
