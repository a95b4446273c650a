/// Every sprite and glyph drawn so far, packed on shelves. The pages are the layers of one array texture, so that
/// pictures from different pages still share a draw call.
#pragma once

#include "desktop/render/Bitmap.h"
#include "desktop/render/Gl.h"

namespace horde {

struct AtlasRegion {
    /// Texture coordinates, with the page as z, of a point given in shares from the bottom left corner.
    Vector3 At(Vector2 share) const { return {uv.min + uv.Size() * share, page}; }

    Rect uv;
    float page = 0;
};

class Atlas {
public:
    static constexpr int pageSize = 2048;
    static constexpr int largestSide = pageSize - 2;

    Atlas();

    AtlasRegion Add(const Bitmap& bitmap);
    /// For what has no picture.
    const AtlasRegion& White() const { return white; }

    int PagesInUse() const { return shelves.back().page + 1; }
    /// Every region handed out so far becomes invalid.
    void Clear();

    void Bind() const { glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Id()); }

private:
    struct Shelf {
        int page = 0;
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(glm::ivec2 size);
    void AddPage();

    GlTexture texture;
    int pages = 0;
    std::vector<Shelf> shelves;
    AtlasRegion white;
};

}  // namespace horde
