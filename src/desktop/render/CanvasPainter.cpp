#include "desktop/render/CanvasPainter.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

/// Glyph pixels for one unit of a text. It follows the canvas exactly, but the node's own scale only in doublings,
/// so that a text that swells or shrinks does not fill the atlas with sizes.
float GlyphScale(const Projection& projection, float canvasScale) {
    const Vector2 own = projection.Scale() / canvasScale;
    return std::ldexp(canvasScale, Clamp(RoundToInt(std::log2(std::max(own.x, own.y))), -1, 2));
}

}  // namespace

void CanvasPainter::Draw() {
    CollectCanvasItems(items);
    for (const CanvasItem& item : items) {
        Guarded([&] { Draw(item); }, [&] { return "drawing " + item.graphic->Describe(); });
    }
}

void CanvasPainter::Draw(const CanvasItem& item) {
    if (Paint::Of(*item.graphic).Invisible()) return;
    batch.SetState(item.graphic->material.get(), item.clip);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image);
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, *item.canvas);
}

void CanvasPainter::DrawImage(const Image& image) {
    const Projection projection = Projection().From(image.GetNode());
    quads.clear();
    image.PopulateMesh(quads);
    if (quads.empty() || !batch.Shows(projection, image.GetRect().LocalRect())) return;

    Vector2 zoom = projection.Scale();
    const Sprite* sprite = image.activeSprite();
    if (sprite && sprite->border == 0) {
        // The widest, because a glyph that a font lacks has no size to go by.
        const ImageQuad widest = std::ranges::max(quads, {}, [](const ImageQuad& quad) { return quad.uv.Width(); });
        zoom *= glm::abs(widest.area.Size() / (widest.uv.Size() * sprite->size));
    }
    const AtlasRegion& region = sprites.Get(sprite, std::max(zoom.x, zoom.y));
    const Paint paint = Paint::Of(image);
    for (const ImageQuad& quad : quads) batch.AddQuad(projection, quad.area, region, paint, quad.uv);
}

void CanvasPainter::DrawText(const Text& text, const Canvas& canvas) {
    const Projection projection = Projection().From(text.GetNode());
    const float scale = GlyphScale(projection, canvas.ScaleFactor());
    // Whole-pixel origins and pens put an unscaled text's glyphs exactly on the screen's pixels.
    const Projection fromGlyphs{projection.x / scale, projection.y / scale, {}, glm::round(projection.origin)};
    const std::span<const Letter> letters = layout.Arrange(text, text.GetRect().LocalRect());

    const auto draw = [&](const Letter& letter, int outline, Color color) {
        if (letter.character <= U' ') return;
        const Glyph& glyph =
            glyphs.Get({letter.character, RoundToInt(letter.size * scale), letter.bold, letter.italic, outline});
        const Vector2 pen = glm::round(letter.pen * scale);
        batch.AddQuad(fromGlyphs, {pen + glyph.area.min, pen + glyph.area.max}, glyph.region, Paint::Of(text, color));
    };
    const Outline* outline = text.GetNode().FindComponent<Outline>();
    if (outline && outline->IsRunning() && outline->width > 0) {
        const int width = CeilToInt(outline->width * scale);
        for (const Letter& letter : letters) draw(letter, width, outline->effectColor * Color{.a = letter.color.a});
    }
    for (const Letter& letter : letters) draw(letter, 0, letter.color);
}

}  // namespace horde
