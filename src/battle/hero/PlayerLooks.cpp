/*
 * Shows what happens to the hero: status markers, the red flash, and the heal, revive and level-up
 * effects. Play(state) raises or hides a marker; the timed effects raise theirs first and then
 * store the id of the follow-up timer. Wudi and RemoveWudi keep one marker up for as long as a
 * reason is listed. StopTween kills the flash and cancels the pending timers.
 */
#include <algorithm>
#include <utility>

#include "battle/GameContext.h"
#include "battle/hero/Player.h"
#include "battle/hero/Role.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Debug.h"
#include "framework/managers/MainAudioManager.h"

namespace horde {
namespace {

constexpr float markerSeconds = 0.5f;
constexpr Color hurtRed{0.8f, 0, 0, 1};
constexpr float reddenSeconds = 0.25f;
constexpr float whitenSeconds = 0.05f;

void Cancel(CoroutineManager& service, int& timer) {
    if (timer >= 0) service.Clear(std::exchange(timer, -1));
}

/// Showing it again cancels the timer that would hide it early.
void ShowTimedMarker(Node& marker, bool visible, CoroutineManager& service, int& timer) {
    marker.SetActive(visible);
    if (visible) Cancel(service, timer);
    // When the marker's own timer hides it, the id is spent and only needs forgetting.
    timer = -1;
}

}  // namespace

void Player::Play(ERoleState state, bool bVisible) {
    switch (state) {
        case ERoleState::wudi:
            wudi->SetActive(bVisible);
            Debug::Log("无敌状态{}", bVisible);
            break;
        case ERoleState::xuanyun: xuanyun->SetActive(bVisible); break;
        case ERoleState::reduceSpeed: jiansu->SetActive(bVisible); break;
        // The service must be the one the timer was started on, as in StopTween: the battle's for
        // huixue, the global one for the other two.
        case ERoleState::huixue: ShowTimedMarker(*huixue, bVisible, GameContext::Routine(), huixueRoutine); break;
        case ERoleState::shengji: ShowTimedMarker(*shengji, bVisible, AppContext::Routine(), shengjiRoutine); break;
        case ERoleState::fuHuo: ShowTimedMarker(*fuhuo, bVisible, AppContext::Routine(), fuHuoRoutine); break;
        case ERoleState::None:
        case ERoleState::addSpeed: break;
    }
}

void Player::Play(std::string_view name, RoleBehaviorType behaviorType) {
    role->Play(name, behaviorType);
}

float Player::GetAnimaDuration(std::string_view animaName) const {
    return role->GetAnimaDuration(animaName);
}

void Player::PlayGunAni(bool bDown) {
    // Stored even without a main weapon, and before Play, because Role::PlayAttackDown reads it to
    // choose the legs' clip.
    GameContext::Level().bDown = bDown;
    if (!role->HasMainSkill()) return;
    if (bDown) {
        role->Play(role->Clips().runUp, RoleBehaviorType::Run);
    } else {
        role->Play(role->Clips().idleUp, RoleBehaviorType::Idle);
    }
}

void Player::FlashRed() {
    hurtSeq.Kill();
    // Both tweens take their starting colour now, not when their turn comes.
    hurtSeq = Tween::Sequence(*this)
                  .Append(role->TweenColor(hurtRed, reddenSeconds))
                  .Append(role->TweenColor(Color(), whitenSeconds));
}

void Player::ShowHeal(int amount) {
    FlyHurt(amount, DamageSkill::None, Damage::Recover);
    Play(ERoleState::huixue, true);
    // Assigned after Play, which resets `huixueRoutine` to -1 and would lose the new id.
    huixueRoutine = BattleTimer(markerSeconds, [this] { Play(ERoleState::huixue, false); });
}

void Player::ReviveEffect(Callback action) {
    Play(ERoleState::fuHuo, true);
    fuHuoRoutine = GlobalTimer(markerSeconds, [this, action = std::move(action)] {
        fuHuoRoutine = noTimer;  // first, because the action recycles this hero
        if (action) action();
    });
}

void Player::PlayLvUp() {
    MainAudioManager::Instance().PlaySound(ESoundConfig::Shengji1);
    if (isPlayingUP) return;
    isPlayingUP = true;
    Play(ERoleState::shengji, true);
    shengjiRoutine = GlobalTimer(markerSeconds, [this] {
        Play(ERoleState::shengji, false);
        isPlayingUP = false;
    });
}

// A reason may be listed twice and then needs two removals: after Hurt, Hurt and one
// RemoveWudi(Hurt) the marker stays up.
void Player::Wudi(WudiReason reason) {
    if (wudiList.empty()) Play(ERoleState::wudi, true);
    wudiList.push_back(reason);
}

void Player::RemoveWudi(WudiReason reason) {
    if (const auto found = std::ranges::find(wudiList, reason); found != wudiList.end()) wudiList.erase(found);
    if (wudiList.empty()) Play(ERoleState::wudi, false);
}

// The flash dies before Reset, or it would tint the body again afterwards. The markers are left as
// they are, which is why PlayDie hides them itself.
void Player::StopTween() {
    hurtSeq.Kill();
    role->Reset();
    Cancel(GameContext::Routine(), huixueRoutine);
    Cancel(AppContext::Routine(), shengjiRoutine);
    Cancel(AppContext::Routine(), fuHuoRoutine);
}

}  // namespace horde
