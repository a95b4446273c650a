#include "framework/app/NetworkWidgets.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float spinDegrees = -359;
constexpr float spinSeconds = 1;
constexpr float tipRise = 100;
constexpr float tipSeconds = 0.2f;

}  // namespace

// Both move in unscaled time: they show over a battle that stands still, paused or waiting for them.

HORDE_COMPONENT(SyncTime);
HORDE_COMPONENT(NetworkTip);

void SyncTime::OnEnable() {
    GetNode().SetLocalEuler({});
    spin = Tween::TurnBy(GetNode(), spinDegrees, spinSeconds).SetLoops(Tween::forever).SetUnscaled();
}

void NetworkTip::OnEnable() {
    RectTransform& rect = GetNode().GetComponent<RectTransform>();
    rect.SetAnchoredPosition({});
    rise = Tween::AnchoredY(rect, tipRise, tipSeconds).SetUnscaled().OnComplete([this] { Hide(); });
}

void NetworkTip::Hide() {
    GetNode().SetActive(false);
}

}  // namespace horde
