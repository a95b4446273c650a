/// The resizable window and its OpenGL ES 3 context. There is one at a time.
#pragma once

#include <memory>

#include "engine/core/Math.h"

struct SDL_Window;

namespace horde {

class Window {
public:
    /// An off-screen window needs no display, and is good for drawing into textures only.
    enum class Place { OnScreen, OffScreen };

    static constexpr glm::ivec2 portrait{750, 1334};

    /// It opens at `size`, shrunk evenly if the display is too small. Throws, in one line, when there is no display.
    explicit Window(Place place, glm::ivec2 size = portrait);

    /// Fitted to the display and centred, as at the opening.
    void Resize(glm::ivec2 size);
    /// In pixels.
    glm::ivec2 Size() const;
    /// From SDL's coordinates to pixels from the bottom left corner.
    Vector2 ToPixels(int x, int y) const;
    void Present();

    /// SDL's video, up while it lives. Throws, in one line, when there is no display.
    struct Video {
        explicit Video(Place place);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace horde
