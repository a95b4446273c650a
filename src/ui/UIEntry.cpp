/*
 * Covers and uncovers the screen by scaling the hole's node between 20 and 0 over 0.8 seconds.
 */
#include "ui/UIEntry.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float switchSeconds = 0.8f;

}  // namespace

HORDE_COMPONENT(UIEntry);

void UIEntry::ShowEntryAni(Callback callback) {
    GetNode().SetActive(true);
    Animate(scaleX, 0, Ease::OutSine, std::move(callback));
}

void UIEntry::HideEntryAni(Callback callback) {
    if (!GetNode().ActiveInHierarchy()) {
        if (callback) callback();
        return;
    }
    Animate(0, scaleX, Ease::InSine, std::move(callback));
    // The node is switched off only once the hole is fully open, so that the cover does not vanish
    // early.
    tween.OnComplete([this] { GetNode().SetActive(false); });
}

void UIEntry::Animate(float from, float to, Ease ease, Callback callback) {
    Node& hole = imgHollow->GetNode();
    tween.Kill();
    // Jumps to the start scale, wherever the replaced animation had brought the hole.
    hole.SetLocalScale(from);
    tween = Tween::Scale(hole, to, switchSeconds).SetEase(ease).SetUnscaled();
    // On a timer of its own, which the next animation leaves running.
    if (callback) Tween::Delay(*this, switchSeconds).SetUnscaled().OnComplete(std::move(callback));
}

}  // namespace horde
