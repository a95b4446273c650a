/*
 * Holds pictures as rows of pixels from the bottom up and converts them from and to SDL's
 * surfaces, whose rows run from the top. FromSurface also premultiplies the colours by alpha, and
 * the other methods cut, frame, measure or save the pixels as they are stored.
 */
#include "desktop/render/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>
#include <glm/common.hpp>

#include "engine/core/Error.h"

namespace horde {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface, std::string_view what) {
    if (!surface) Fail("cannot draw {}: {}", what, SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Pixel* RowFromBottom(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may exceed the row's pixels, hence the step in char.
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size(size), pixels(size.x * size.y, fill) {}

// Takes ownership of the surface and frees it once converted, so the caller must not use it again.
Bitmap Bitmap::FromSurface(SDL_Surface* surface, std::string_view what) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(Own(surface, what).get(), SDL_PIXELFORMAT_RGBA32, 0), what);
    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::transform(RowFromBottom(*rgba, y), RowFromBottom(*rgba, y) + rgba->w, bitmap.Row(y), [](Pixel pixel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto weigh = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            return Pixel{weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
        });
    }
    return bitmap;
}

Pixel Bitmap::At(int x, int y) const {
    // Points outside take the nearest edge pixel, which is how Part can repeat the edge around a
    // picture.
    return pixels.at(Clamp(y, 0, size.y - 1) * size.x + Clamp(x, 0, size.x - 1));
}

Bitmap Bitmap::Part(glm::ivec2 corner, glm::ivec2 partSize) const {
    Bitmap part(partSize);
    for (int y = 0; y < partSize.y; ++y) {
        Pixel* row = part.Row(y);
        for (int x = 0; x < partSize.x; ++x) row[x] = At(corner.x + x, corner.y + y);
    }
    return part;
}

Bitmap Bitmap::Framed(int margin) const {
    Bitmap framed(size + 2 * margin);
    for (int y = 0; y < size.y; ++y) std::copy_n(Data() + y * size.x, size.x, framed.Row(y + margin) + margin);
    return framed;
}

Rect Bitmap::InkBounds() const {
    // Starts inverted, so that the first inked pixel sets both corners and no ink leaves no
    // positive width. The maximum is exclusive: a lone pixel at (3, 5) gives (3, 5) to (4, 6).
    Rect ink{Vector2(size), Vector2()};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a > 0) ink = {glm::min(ink.min, Vector2(x, y)), glm::max(ink.max, Vector2(x + 1, y + 1))};
        }
    }
    return ink.Width() > 0 ? ink : Rect();
}

void Bitmap::SavePng(const Path& file) const {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), file.string());
    for (int y = 0; y < size.y; ++y) {
        std::transform(Data() + y * size.x, Data() + (y + 1) * size.x, RowFromBottom(*surface, y), [](Pixel pixel) {
            // The colours stay premultiplied, so a picture made by FromSurface looks as if laid on
            // black.
            return Pixel{pixel.r, pixel.g, pixel.b, 255};
        });
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace horde
