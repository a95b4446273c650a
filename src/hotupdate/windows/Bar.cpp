/*
 * Shows a share by moving the fill's right anchor, and hides the fill at zero.
 */
#include "hotupdate/windows/Bar.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {

HORDE_COMPONENT(Bar);

void Bar::Show(float share) {
    fill->GetNode().SetActive(share > 0);
    fill->SetAnchorMax({Clamp01(share), 1});
}

}  // namespace horde
