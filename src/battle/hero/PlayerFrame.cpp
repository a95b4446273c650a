/*
 * Runs the hero's frame: timers and healing first, then steering, weapons, experience and the
 * requested callbacks. Steering only hands a preferred velocity to the avoidance simulator; the
 * position is taken over later in SyncPosition, which measures the step and announces it. `bMove`
 * links the two, so that one frame of logic yields one announcement.
 */
#include <algorithm>

#include "battle/GameContext.h"
#include "battle/MoveManager.h"
#include "battle/avoidance/Simulator.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "data/EquipEffects.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

constexpr float restingStickSq = 1e-10f;
// A squared length, so steps of up to 0.01 count as standing still.
constexpr float smallestMoveSq = 1e-4f;
constexpr float testHitInterval = 5;

void FillBar(Node& bar, float share) {
    const Vector3 scale = bar.LocalScale();
    bar.SetLocalScale({Clamp01(share), scale.y, scale.z});
}

}  // namespace

void Player::Logic(float delta) {
    bMove = true;
    for (float& timer : timers) {
        if (timer > 0) timer = std::max(timer - delta, 0.0f);
    }
    // Forgets the hit of the last frame. DealTestHit runs after this, or its damage would be wiped
    // before it could be applied.
    _damage = 0;
    AgeHitWindow(delta);
    HealOverTime(delta);

    const Vector3 stick = GameContext::Move().MoveThisFrame();
    // With the stick at rest the arrow keeps its last direction.
    if (SqrLength(stick) >= restingStickSq) SetArrow(stick);
    ChangeSpeed(stick, Speed());

    TickWeapons(delta);
    UpdateExp();
    RefreshDeBuff(delta);
    // A callback that is added meanwhile waits for the next frame.
    for (size_t i = 0, count = onTicks.size(); i < count; ++i) (*onTicks.at(i))(delta);
    UpdateHp();
    DealTestHit(delta);
}

void Player::AgeHitWindow(float delta) {
    if (_hitTimer < 0) return;
    _hitTimer += delta;
    // With an interval of 1, a revive protection of 3 and a knock-down time of -1, the window
    // closes at 3. The latter two are then zeroed, so the next lasts 1 unless one is set again.
    if (_hitTimer < std::max({_hitInterval, _reviveProtectCd, _knockDownInvincibleTime})) return;
    // Must read `_reviveProtectCd` before it is cleared below, or the revive marker would never be
    // the one removed.
    RemoveWudi(_reviveProtectCd > 0 ? WudiReason::Revive : WudiReason::Hurt);
    _hitTimer = closed;
    _knockDownInvincibleTime = 0;
    _reviveProtectCd = 0;
}

void Player::HealOverTime(float delta) {
    _hpTimer += delta;
    if (_hpTimer < GameConfig::AutoReturnHPInterval) return;
    // Subtracting keeps the overshoot, so uneven frames do not delay later heals.
    _hpTimer -= GameConfig::AutoReturnHPInterval;
    // By default nearbyint rounds halves to the even number: 0.05 of 130 is 6.5 and heals 6.
    SetLife(WrappingAdd(_life, Saturate<int>(std::nearbyint(_autoReturnHP * static_cast<float>(maxHP)))));
}

void Player::DealTestHit(float delta) {
    if (!GameConfig::GMRoleHurt) return;
    GameConfig::GMRoleHurtTime += delta;
    if (GameConfig::GMRoleHurtTime <= testHitInterval) return;
    AddDamage(GameConfig::GMRoleHurtVal, GameConfig::GMRoleHurtType);
    GameConfig::GMRoleHurtTime -= testHitInterval;
}

void Player::RequestTick(OnTick tick) {
    if (tick) onTicks.push_back(std::make_unique<OnTick>(std::move(tick)));
}

void Player::SetArrow(Vector3 move) {
    arrow->SetLocalPosition(move * GameConfig::ArrowDistance);
    // Pushing straight up gives 90 degrees, and so a rotation of about 270.
    arrow->SetLocalEuler(
        {0, 0, std::atan2(move.y, move.x) * roundedDegreesPerRadian + 180});  // its picture points left
}

void Player::ChangeSpeed(Vector3 v, float speed) {
    const Vector2 velocity = SqrLength(v) < restingStickSq ? Vector2() : Vector2(v) * speed;
    // A purely vertical move leaves the facing as it was.
    if (velocity.x > 0) {
        Face(EFace::Right);
    } else if (velocity.x < 0) {
        Face(EFace::Left);
    }
    avoidance::Simulator::Instance().setAgentPrefVelocity(sid, velocity);
}

void Player::Face(EFace face) {
    if (!MainSkillAims()) Entity::Face(face);
}

void Player::SyncPosition() {
    // Has to be copied before the base call, which updates `_position`.
    const Vector2 before(_position);
    Entity::SyncPosition();
    if (!bMove) return;
    const float movedSq = SqrLength(Vector2(_position) - before);
    moveThisFrame = movedSq > smallestMoveSq ? std::sqrt(movedSq) : 0;
    Announce(Occasion::Move);  // even when standing: listeners tell by `moveThisFrame`
    bMove = false;
}

void Player::UpdateHp() {
    FillBar(*hpBar, maxHP > 0 ? static_cast<float>(_life) / static_cast<float>(maxHP) : 0);
}

// Unlike the life bar, the experience bar keeps no height or depth of its own.
bool Player::DrawExpBar() {
    const float share = GameContext::Level().expRatio();
    expBar->SetLocalScale({std::max(share, 0.0f), 1, 1});
    return share >= 1;
}

void Player::UpdateExp() {
    // `showPopup` stays set until the offer is answered. If the level-up animation is still
    // playing, the offer waits and a later frame opens it.
    if (DrawExpBar() && GameContext::Level().CheckCanSelectSkill()) showPopup = true;
    if (!WillShowPopup()) return;
    GameContext::Pause(true);
    AppContext::UI().Popup(UIConfig::UISelectSkill);
    Debug::LogWarning("弹出选技能");
}

}  // namespace horde
