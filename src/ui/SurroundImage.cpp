/*
 * Builds the image from four quads around the hole's rectangle, which is brought from screen
 * pixels into local space.
 */
#include "ui/SurroundImage.h"

#include <glm/common.hpp>

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float overlap = 0.01f;  // share of the hole's picture that is covered too, so that no seam shows

}  // namespace

HORDE_COMPONENT(SurroundImage);

void SurroundImage::PopulateMesh(std::vector<ImageQuad>& quads) const {
    const Rect outer = GetRect().LocalRect();
    const Rect onScreen = hole->WorldRect();
    const auto inside = [&](Vector2 pixels) {
        // Clamping keeps the strips from turning inside out when the hole reaches past this
        // element's edges.
        return glm::clamp(GetRect().ScreenToLocal(pixels), outer.min, outer.max);
    };
    // A hole 200 pixels wide is covered by 2 pixels more on each side.
    const Vector2 inset = onScreen.Size() * overlap;
    const Rect inner{inside(onScreen.min + inset), inside(onScreen.max - inset)};

    const Rect wholeSprite{{0, 0}, {1, 1}};
    // The first two strips take the full width and the last two only the height between them, so
    // no area is drawn twice.
    quads.push_back({{outer.min, {outer.max.x, inner.min.y}}, wholeSprite});
    quads.push_back({{{outer.min.x, inner.max.y}, outer.max}, wholeSprite});
    quads.push_back({{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, wholeSprite});
    quads.push_back({{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, wholeSprite});
}

}  // namespace horde
