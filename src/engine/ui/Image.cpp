/*
 * Turns an image's rectangle into quads that pair an area with a part of the sprite.
 * `PopulateMesh` picks the sprite and the area, and `AppendSliced` cuts them along the border.
 */
#include "engine/ui/Image.h"

#include <glm/common.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace horde {

void Image::SetNativeSize() {
    if (const Sprite* shown = activeSprite()) GetRect().SetSize(shown->size);
}

void Image::PopulateMesh(std::vector<ImageQuad>& quads) const {
    Rect area = GetRect().LocalRect();
    const Sprite* shown = activeSprite();
    if (!shown) return AppendSliced(quads, area, 0, {});
    if (preserveAspect) {
        // The smaller factor wins: a 50 by 50 sprite in a 200 by 100 area gets 2, and is drawn 100
        // by 100 in the middle.
        const Vector2 fit = area.Size() / shown->size;
        const Vector2 size = shown->size * std::min(fit.x, fit.y);
        area = Rect::FromSize(area.Center() - size / 2.0f, size);
    }
    AppendSliced(quads, area, shown->border, shown->border / shown->size);
}

void AppendSliced(std::vector<ImageQuad>& quads, Rect area, float borderSize, Vector2 borderUv) {
    if (borderSize <= 0) {
        quads.push_back({area, {Vector2(0), Vector2(1)}});
        return;
    }
    // The border takes at most half of the area, so a border of 20 in a width of 30 becomes 15 and
    // the middle column has no width. The sign keeps it pointing inward when a size is negative.
    const Vector2 border = glm::min(Vector2(borderSize), glm::abs(area.Size()) / 2.0f) * glm::sign(area.Size());
    const Vector2 at[] = {area.min, area.min + border, area.max - border, area.max};
    const Vector2 uv[] = {Vector2(0), borderUv, 1.0f - borderUv, Vector2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vector2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            quads.push_back({cell(at), cell(uv)});
        }
    }
}

}  // namespace horde
