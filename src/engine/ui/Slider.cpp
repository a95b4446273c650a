/*
 * Pointer positions and direct calls both end in SetValue, which clamps, moves the fill and then
 * tells listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {

HORDE_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode().GetComponent<RectTransform>().WorldRect();
    // On a track from x 100 to 300, a pointer at 150 gives 0.25; a zero width would divide by
    // zero.
    if (track.Width() > 0) SetValue((event.position.x - track.min.x) / track.Width());
}

void Slider::ShowValue() {
    if (fill) fill->SetAnchorMax({value, fill->AnchorMax().y});
}

}  // namespace horde
