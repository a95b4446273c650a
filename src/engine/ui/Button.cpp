/*
 * Raises `onClick` for clicks while `interactable`; otherwise they are swallowed, not passed
 * upward.
 */
#include "engine/ui/Button.h"

namespace horde {

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}

}  // namespace horde
