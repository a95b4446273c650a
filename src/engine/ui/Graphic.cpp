/*
 * Looks up the RectTransform once, at binding; `GetRect` needs that first.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace horde {

void Graphic::OnBound() {
    rect = &GetNode().GetComponent<RectTransform>();
}

}  // namespace horde
