/*
 * Sizes or removes the mask once at creation, then measures the screen and re-anchors the other
 * children on each Adjust.
 */
#include "framework/app/LongScreenAdjust.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/app/GameData.h"

namespace horde {

HORDE_COMPONENT(LongScreenAdjust);

void LongScreenAdjust::OnCreate() {
    // Computed directly, since GameConfig::Height is set only later, by SetScreen in Adjust.
    const int height = GameData::ComputeUIHeight();
    if (height > GameConfig::MaxUIHeight) {
        topMask->SetSizeDelta({topMask->SizeDelta().x, static_cast<float>(height - GameConfig::MaxUIHeight)});
    } else {
        topMask->GetNode().Destroy();
    }
    Adjust();
}

void LongScreenAdjust::Adjust() {
    GameData::SetScreen();
    for (const Node* child : GetNode().Children()) {
        RectTransform& panel = child->GetComponent<RectTransform>();
        if (topMask != &panel) Adjust(panel);
    }
}

void LongScreenAdjust::Adjust(RectTransform& panel) {
    // With an offset of 0.1, the panel's top anchor lies at 0.9 of the height.
    panel.SetAnchorMax({panel.AnchorMax().x, 1 - GameData::offset});
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, 0});
}

}  // namespace horde
