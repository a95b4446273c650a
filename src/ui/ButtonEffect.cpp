/*
 * Turns pointer events into signals and a short press animation of the scale or the y position. A
 * press raises `onDown` and animates to the pressed pose; the release or the exit, whichever comes
 * first, raises `onUp` and animates back. The rest pose is recorded once, before the first
 * animation that needs it, and later ones aim at that record rather than at the pose of the
 * moment. `displaced` lets OnEnable find an element that was left away from its rest.
 */
#include "ui/ButtonEffect.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float feedbackSeconds = 0.1f;
constexpr float feedbackOvershoot = 1;
constexpr float hitScale = 0.65f;

}  // namespace

HORDE_COMPONENT(ButtonEffect);

ButtonEffect& ButtonEffect::get(Node& node) {
    auto* found = node.FindComponent<ButtonEffect>();
    return found ? *found : node.Add<ButtonEffect>();
}

void ButtonEffect::OnEnable() {
    tr = &GetNode().GetComponent<RectTransform>();
    // A button that closes its window goes to the pool in mid-recovery, and its tween ends there.
    if (displaced && !scaleTween.IsRunning() && !moveTween.IsRunning()) {
        isDown = false;
        PutAtRest(effectType);
    }
}

void ButtonEffect::OnPointerDown(const PointerEvent& event) {
    if (isDown) return;
    onDown.Raise(event.position);
    Show();
    isDown = true;
}

void ButtonEffect::OnCancel(Vector2 position) {
    // An exit and then the release of the same press both come here; the second finds the flag
    // down, so `onUp` is raised once for a press.
    if (!std::exchange(isDown, false)) return;
    onUp.Raise(position);
    Recover();
}

void ButtonEffect::Show() {
    if (enableTween) Animate(true);
}

void ButtonEffect::Recover() {
    if (enableTween) Animate(false);
}

void ButtonEffect::Animate(bool pressed) {
    ClearTween();
    Tween tween;
    if (effectType == EffectTypeName::Scale) {
        RecordRestScale();
        // With a rest scale of 2 and the default factor 0.95, a press aims at 1.9 and the recovery
        // at 2.
        tween = scaleTween = Tween::Value(
            *this, [this] { return curNodeScale; }, [this](float scale) { SetScale(scale); },
            pressed ? targetVal * originScale.x : originScale.x, feedbackSeconds);
    } else {
        RecordRestPosition();
        tween = moveTween = Tween::AnchoredY(*tr, pressed ? originPos.y + targetVal : originPos.y, feedbackSeconds);
    }
    displaced = true;
    tween.SetEase(pressed ? Ease::OutBack : Ease::InBack, feedbackOvershoot).OnComplete([this, pressed] {
        displaced = pressed;
    });
}

void ButtonEffect::HitEffect() {
    if (hitSeq.IsRunning()) return;
    ClearTween();
    // Recorded before the squeeze starts, so that PutAtRest has a scale to return to.
    RecordRestScale();
    hitSeq = Tween::Sequence(*this)
                 .Append(Tween::Scale(GetNode(), hitScale, feedbackSeconds))
                 .Append(Tween::Scale(GetNode(), 1, feedbackSeconds));
}

void ButtonEffect::ResetOriginalState() {
    // Asked before KillFeedback, after which no tween would be left to tell which pose to restore.
    if (scaleTween.IsRunning() || hitSeq.IsRunning()) PutAtRest(EffectTypeName::Scale);
    if (moveTween.IsRunning()) PutAtRest(EffectTypeName::Move);
    KillFeedback();
}

void ButtonEffect::ClearTween() {
    KillFeedback();
    Tween::KillAll(GetNode());
}

void ButtonEffect::KillFeedback() {
    for (const Tween& tween : {scaleTween, moveTween, hitSeq}) tween.Kill();
}

void ButtonEffect::RecordRestScale() {
    if (std::exchange(bRecordScale, true)) return;
    originScale = GetNode().LocalScale();
    curNodeScale = originScale.x;
}

void ButtonEffect::RecordRestPosition() {
    if (!std::exchange(bRecordPos, true)) originPos = Vector3(tr->AnchoredPosition(), 0);
}

void ButtonEffect::SetScale(float scale) {
    curNodeScale = scale;
    GetNode().SetLocalScale(scale);
}

void ButtonEffect::PutAtRest(EffectTypeName kind) {
    displaced = false;
    if (kind == EffectTypeName::Scale) {
        SetScale(originScale.x);
    } else {
        // The feedback moves only y, so x keeps its present value.
        tr->SetAnchoredPosition({tr->AnchoredPosition().x, originPos.y});
    }
}

}  // namespace horde
