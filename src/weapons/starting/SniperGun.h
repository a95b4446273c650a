/// The sniper gun and its super, the soaker: weapons with a magazine, shown as pips under the hero, whose shots pick
/// their own targets. The super holds twice as many shots, and fires them in pairs.
#pragma once

#include "weapons/Bullet.h"

namespace horde {

/// `attackCnt` is the shots left, `MaxAttackCnt` the magazine's size and `MaxCD` the time that reloading takes.
class MagazineSkill : public PlayerSkill {
public:
    void ComputeProper() override;
    void Tick(float dt) override;
    void Shoot() override;

protected:
    /// `display` is how the hero shows the magazine while it is not empty.
    explicit MagazineSkill(EPlayerCDShowType display) : display(display) {}

    /// A tick in which there are shots left.
    virtual void TickLoaded(float dt) { ShootWhenDue(dt); }
    /// Answers whether it fired.
    bool ShootWhenDue(float dt);

private:
    void Reload(float dt);
    void RefreshCDState(EPlayerCDShowType state);
    void FitPipsToMagazine() const;

    const EPlayerCDShowType display;
};

class SniperGunSkill final : public MagazineSkill {
public:
    SniperGunSkill() : MagazineSkill(EPlayerCDShowType::SingleLineBullet) {}
};

/// `bShoot` is set while the second shot of a pair is due.
class SuperSoakerSkill final : public MagazineSkill {
public:
    SuperSoakerSkill() : MagazineSkill(EPlayerCDShowType::MultilineBullet) {}

private:
    void InitData(int id) override;
    void TickLoaded(float dt) override;

    float shootInterval = 0;  // seconds since the first shot of the pair
};

class SniperGunBullet : public Bullet {
public:
    void Logic(float dt) override;
    void InitData();

private:
    Vector3 originPos;
    float range = 0;  // it vanishes this far from there
};

class SuperSoakerBullet final : public SniperGunBullet {};

}  // namespace horde
