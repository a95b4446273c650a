/// Pixels in main memory, with premultiplied alpha, in rows from the bottom up as OpenGL keeps them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Files.h"

struct SDL_Surface;

namespace horde {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size = {}, Pixel fill = {});
    /// Takes over a surface with straight alpha. Null is SDL's failure to make `what`, and throws.
    static Bitmap FromSurface(SDL_Surface* surface, std::string_view what);

    glm::ivec2 Size() const { return size; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }
    /// From the bottom left corner. A point outside gives the nearest pixel of the edge.
    Pixel At(int x, int y) const;

    /// Where the part reaches outside, the edge is repeated.
    Bitmap Part(glm::ivec2 corner, glm::ivec2 partSize) const;
    /// With a transparent margin of that many pixels.
    Bitmap Framed(int margin) const;
    /// The box around the pixels that are not transparent; empty when there are none.
    Rect InkBounds() const;

    /// Without transparency.
    void SavePng(const Path& file) const;

private:
    Pixel* Row(int y) { return pixels.data() + y * size.x; }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace horde
