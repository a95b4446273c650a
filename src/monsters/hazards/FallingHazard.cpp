/*
 * Runs hazards that are announced by a marker, drop, and hurt once they are down. InitParam resets
 * the shared state and then calls Prepare, so each kind can dress its own picture. Advance reads
 * the phase from the age alone, and StartFall turns its repeated calls into a single Fall.
 */
#include "monsters/hazards/FallingHazard.h"

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"

namespace horde {
namespace {

/// Seconds of warning, of falling, and of hurting after the landing.
struct Timeline {
    float warnTime;
    float downTime;
    // Without a value the hurting has no end of its own, as with the candy, which hurts until its
    // life is over.
    float canHitTime = infinity;

    constexpr float Landing() const { return warnTime + downTime; }
    // For the icicle this is 1 + 0.5 + 0.1 = 1.6 seconds, and for the meteor 0.5 + 0.75 + 0.2 =
    // 1.45.
    constexpr float Harmless() const { return Landing() + canHitTime; }
};

constexpr Timeline icicle{1, 0.5f, 0.1f};
constexpr Timeline meteor{0.5f, 0.75f, 0.2f};
constexpr Timeline candy{1, 0.3f};
constexpr float icicleHideTime = 0.667f;
constexpr Vector3 candyRest{0, -0.3f, 0};

bool Heads() {
    return Random::Range(0.0f, 1.0f) > 0.5f;
}

}  // namespace

HORDE_COMPONENT(BossIcicle);
HORDE_COMPONENT(BossFire);
HORDE_COMPONENT(BossCandy);
HORDE_COMPONENT(BossGold);

void FallingHazard::InitParam(Enemy& monster, float rate, float size, float seconds) {
    SetMaster(monster, rate, AttackAt::Hit);
    lifeTime = seconds;
    _size = size / 2;
    isDown = false;
    Collision = false;
    spWarn->SetSize({size, size});
    ShowMarker(false);
    // Prepare comes last, when the shared values are set and the marker is hidden.
    Prepare(size);
}

void FallingHazard::StartFall() {
    if (!std::exchange(isDown, true)) Fall();
}

void FallingHazard::OnHeroContact() {
    HurtHero();
    Destroy();
}

// BossIcicle

void BossIcicle::Prepare(float size) {
    isStanding = false;
    isHiding = false;
    iceAni->GetNode().SetActive(false);
    // A negative x scale mirrors the picture, which together with the two clip types gives four
    // looks.
    iceAni->GetNode().SetLocalScale({Heads() ? size : -size, size, size});
    icicleType = Heads() ? 1 : 2;
}

// An icicle with a life of 5 falls from 1 to 1.5 seconds, hurts until 1.6, stands as an obstacle
// until 4.333 and then plays its closing clip.
void BossIcicle::Advance(float /*delta*/) {
    // The marker goes at the landing, also when a long frame skips the short hit window.
    ShowMarker(liveTime <= icicle.Landing());
    if (liveTime <= icicle.Landing()) {
        if (liveTime > icicle.warnTime) StartFall();
    } else if (liveTime <= icicle.Harmless()) {
        Collision = true;  // stays on, for the monsters that break it
    } else if (liveTime <= lifeTime - icicleHideTime) {
        // From here on OnTrigger no longer passes contacts to the base, so the standing pillar
        // blocks the hero without hurting him, although Collision is still on.
        isStanding = true;
        rectObstacle->AddObstacle();
    } else if (liveTime <= lifeTime) {
        if (!std::exchange(isHiding, true)) PlayClip("_jieshu");
    } else {
        Destroy();
    }
}

void BossIcicle::Fall() {
    iceAni->GetNode().SetActive(true);
    PlayClip("");
}

void BossIcicle::PlayClip(std::string_view ending) {
    PlayAnimation(iceAni.Get(), fmt::format("Boss_VFX_bingzhu_0{}{}", icicleType, ending));
}

void BossIcicle::SyncArea() {
    FallingHazard::SyncArea();
    // Joining this list as well lets monsters reach OnTrigger, where they break the pillar.
    MyArea().enemyTriggers.push_back(this);
}

void BossIcicle::OnTrigger(Entity& other) {
    // Monsters are handled before `isStanding` is looked at, so they break the icicle during its
    // hit window as well as later.
    if (other.AsEnemy()) return Destroy();
    if (!isStanding) FallingHazard::OnTrigger(other);
}

void BossIcicle::CleanUp() {
    // The obstacle is withdrawn here and not when the closing clip starts, so the pillar blocks
    // until it is gone.
    rectObstacle->RemoveObstacle();
}

// BossFire

void BossFire::Prepare(float size) {
    fireAni->GetNode().SetActive(false);
    fireAni->GetNode().SetLocalScale(size);
}

void BossFire::Advance(float /*delta*/) {
    ShowMarker(liveTime <= meteor.Landing());
    if (liveTime <= meteor.Landing()) {
        if (liveTime > meteor.warnTime) StartFall();
        return;
    }
    // The meteor hurts from 1.25 to 1.45 seconds and then stays as a mere picture until its life
    // ends. A shorter life does not cut the hit window, since Destroy waits for Collision to be
    // off.
    Collision = liveTime <= meteor.Harmless();
    if (!Collision && liveTime >= lifeTime) Destroy();
}

void BossFire::Fall() {
    fireAni->GetNode().SetActive(true);
    PlayAnimation(fireAni.Get(), "Boss_VFX_yunshi");
}

// BossCandy

std::span<const std::string_view> BossCandy::IconUrls() const {
    static constexpr std::string_view candies[]{"GamePlay/candy1", "GamePlay/candy2", "GamePlay/candy3",
                                                "GamePlay/candy4", "GamePlay/candy5"};
    return candies;
}

void BossCandy::Prepare(float size) {
    spFire->GetNode().SetActive(false);
    spFire->GetNode().SetLocalScale(size);
    // With an empty list the piece keeps the picture it has.
    if (!IconUrls().empty()) Extension::Source(*spFire, Util::RandomValue(IconUrls()));
}

void BossCandy::Advance(float /*delta*/) {
    // The candy's marker goes as soon as the fall begins, while the icicle and the meteor keep
    // theirs until the landing.
    ShowMarker(liveTime <= candy.warnTime);
    if (liveTime <= candy.warnTime) return;

    if (liveTime <= candy.Landing()) {
        StartFall();
    } else if (liveTime < lifeTime) {
        Collision = true;
    } else {
        Destroy();
    }
}

void BossCandy::Fall() {
    Node& piece = spFire->GetNode();
    piece.SetActive(true);
    // The piece is first put at its resting place to read the world height of the ground there.
    // Were that 2 and MinY -10, it would start at 12 and drop back to 2 in 0.3 seconds, just when
    // Advance begins to let it hurt.
    piece.SetLocalPosition(candyRest);
    const float ground = piece.Position().y;
    Extension::PositionY(piece, ground - GameConfig::MinY);
    Tween::MoveY(piece, ground, candy.downTime);
}

}  // namespace horde
