/*
 * Keeps the stored state and the checkmark's visibility in step, and raises the signal last.
 */
#include "engine/ui/Toggle.h"

namespace horde {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    SetIsOnSilently(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnSilently(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace horde
