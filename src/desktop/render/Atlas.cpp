/*
 * Copies bitmaps into a layered texture and answers with where each one landed. Add asks ShelfFor
 * for a row with room, lets AddPage grow the texture when that row lies on a new page, then
 * uploads. Shelves fill from left to right, and space comes back through Clear alone, which keeps
 * the pages already allocated.
 */
#include "desktop/render/Atlas.h"

#include <bit>

namespace horde {
namespace {

/// Rounds up by at most a quarter, so that pictures of like height share a shelf.
int ShelfHeight(int height) {
    // A height of 70 gives a step of 16 and a shelf of 80.
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

Atlas::Atlas() {
    Clear();
}

void Atlas::Clear() {
    // The shelf of height 0 matches no picture, but gives ShelfFor a last shelf to stack on.
    shelves = {Shelf()};
    white = Add(Bitmap({1, 1}, {255, 255, 255, 255}));
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    // With its own edge repeated around it, a picture is never filtered together with its neighbour.
    const Bitmap padded = bitmap.Part({-1, -1}, bitmap.Size() + 2);
    const glm::ivec2 size = padded.Size();
    Shelf& shelf = ShelfFor(size);
    // A new shelf lies at most one page past the last allocated, so one more page is enough.
    if (shelf.page == pages) AddPage();

    Bind();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, shelf.used, shelf.bottom, shelf.page, size.x, size.y, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.Data());
    const Vector2 corner(shelf.used + 1, shelf.bottom + 1);
    shelf.used += size.x;
    constexpr float texel = 1.0f / pageSize;
    return {Rect::FromSize(corner * texel, Vector2(bitmap.Size()) * texel), static_cast<float>(shelf.page)};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = ShelfHeight(size.y);
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= pageSize) return shelf;
    }
    const Shelf last = shelves.back();
    const int top = last.bottom + last.height;
    shelves.push_back(top + height <= pageSize ? Shelf{last.page, top, height} : Shelf{last.page + 1, 0, height});
    return shelves.back();
}

void Atlas::AddPage() {
    // Storage from glTexStorage3D cannot grow, so the old layers are copied to the same numbers in
    // a larger texture, which keeps earlier regions valid.
    GlTexture larger;
    BindSmooth(GL_TEXTURE_2D_ARRAY, larger);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, pageSize, pageSize, pages + 1);

    const GlFramebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    for (int page = 0; page < pages; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture.Id(), 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, pageSize, pageSize);
    }
    texture = std::move(larger);
    ++pages;
}

}  // namespace horde
