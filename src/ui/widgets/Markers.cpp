/*
 * Registers three marker components and removes a CheckFrame in its second update.
 */
#include "ui/widgets/Markers.h"

#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(CheckFrame);
HORDE_COMPONENT(HomeCamera);
HORDE_COMPONENT(UINode);

void CheckFrame::OnUpdate() {
    if (++frameCnt == 2) DestroyComponent();
}

}  // namespace horde
