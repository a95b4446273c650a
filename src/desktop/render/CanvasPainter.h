/// Turns the interface into triangles, from back to front.
#pragma once

#include "desktop/render/Batch.h"
#include "desktop/render/GlyphCache.h"
#include "desktop/render/SpriteCache.h"
#include "desktop/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace horde {

class CanvasPainter {
public:
    CanvasPainter(Batch& batch, SpriteCache& sprites, GlyphCache& glyphs)
        : batch(batch), sprites(sprites), glyphs(glyphs), layout(glyphs) {}

    void Draw();

private:
    void Draw(const CanvasItem& item);
    void DrawImage(const Image& image);
    void DrawText(const Text& text, const Canvas& canvas);

    Batch& batch;
    SpriteCache& sprites;
    GlyphCache& glyphs;
    TextLayout layout;

    // Kept between frames for their memory only.
    std::vector<CanvasItem> items;
    std::vector<ImageQuad> quads;
};

}  // namespace horde
