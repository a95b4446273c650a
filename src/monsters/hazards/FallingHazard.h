/// What a monster rains over the arena. Each warns with a marker on the ground, falls, and ends when it hits the hero.
#pragma once

#include "battle/entity/RectObstacle.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class FallingHazard : public Hazard {
public:
    /// `size` is the diameter.
    void InitParam(Enemy& monster, float rate, float size, float seconds);

    HORDE_MORE_FIELDS(Entity, spWarn)

protected:
    void OnHeroContact() override;
    void ShowMarker(bool show) { spWarn->GetNode().SetActive(show); }
    /// Only the first call counts.
    void StartFall();

private:
    /// Hides the falling piece and gives it its size and look.
    virtual void Prepare(float size) = 0;
    virtual void Fall() = 0;

    Handle<SpriteRenderer> spWarn;
    bool isDown = false;
};

/// Hurts only as it lands, and then stands in the way until its time is up or a monster touches it.
class BossIcicle final : public FallingHazard {
public:
    void SyncArea() override;
    void OnTrigger(Entity& other) override;

    HORDE_MORE_FIELDS(FallingHazard, iceAni, rectObstacle)

private:
    void Prepare(float size) override;
    void Fall() override;
    void Advance(float delta) override;
    void CleanUp() override;
    void PlayClip(std::string_view ending);

    Handle<Animator> iceAni;
    Handle<RectObstacle> rectObstacle;
    int icicleType = 1;  // its look
    bool isStanding = false;
    bool isHiding = false;
};

/// A meteor, which hurts only as it lands.
class BossFire final : public FallingHazard {
public:
    HORDE_MORE_FIELDS(FallingHazard, fireAni)

private:
    void Prepare(float size) override;
    void Fall() override;
    void Advance(float delta) override;

    Handle<Animator> fireAni;
};

/// Hurts for as long as it lies there.
class BossCandy : public FallingHazard {
public:
    HORDE_MORE_FIELDS(FallingHazard, spFire)

private:
    void Prepare(float size) final;
    void Fall() final;
    void Advance(float delta) final;
    /// The sprites to pick from. With none, the template's stays.
    virtual std::span<const std::string_view> IconUrls() const;

    Handle<SpriteRenderer> spFire;  // one unit across at scale 1
};

class BossGold final : public BossCandy {
    std::span<const std::string_view> IconUrls() const override { return {}; }
};

}  // namespace horde
