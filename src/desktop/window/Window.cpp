/*
 * Starts SDL's video, opens a window with an OpenGL ES 3 context, and converts SDL's window
 * coordinates to drawable pixels. Video, window and context are built in that order, each needing
 * the one before, and the order of the members tears them down in reverse. The opening and Resize
 * fit the wanted size to the display in the same way.
 */
#include "desktop/window/Window.h"

#include <algorithm>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/core/Error.h"

namespace horde {
namespace {

constexpr int smallestSide = 200;
/// Leaves room for the title bar.
constexpr float shareOfDisplay = 0.92f;

glm::ivec2 FitToDisplay(Vector2 size) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // With 1920 by 1000 usable, a wanted 750 by 1334 is scaled by 920 / 1334 to about 517 by
        // 920. The 1 below keeps a small window from growing. If the bounds cannot be read, the
        // size stays as asked.
        const Vector2 room = Vector2(display.w, display.h) * shareOfDisplay / size;
        size *= std::min({room.x, room.y, 1.0f});
    }
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

SDL_Window* Open(Window::Place place, glm::ivec2 wantedSize) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 size = FitToDisplay(Vector2(wantedSize));
    const Uint32 look = place == Window::Place::OnScreen ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("Horde", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | look);
    if (!window) Fail("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
    return window;
}

}  // namespace

Window::Video::Video(Place place) {
    if (place == Place::OffScreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself, SDL falls back on a driver that shows nothing.
        const bool x11 = SDL_getenv("DISPLAY");
        if (!x11 && !SDL_getenv("WAYLAND_DISPLAY")) Fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // When both variables are set, x11 is chosen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display: {}", SDL_GetError());
}

Window::Video::~Video() {
    // Ends all of SDL's subsystems, sound included, so nothing may use SDL after this.
    SDL_Quit();
}

Window::Window(Place place, glm::ivec2 size)
    : video(place),
      window(Open(place, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    // Throwing here still releases the window and the video, which are complete members by now.
    if (!context) Fail("no OpenGL ES 3: {}", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
}

void Window::Resize(glm::ivec2 size) {
    const glm::ivec2 fitted = FitToDisplay(Vector2(size));
    SDL_SetWindowSize(window.get(), fitted.x, fitted.y);
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so callers can divide by it.
    return glm::max(size, 1);
}

Vector2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // SDL counts y from the top. In a window 600 points high with 1200 pixels, y = 0 becomes 599
    // and then 1198.
    return Vector2(x, points.y - 1 - y) * Vector2(Size()) / Vector2(glm::max(points, 1));
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace horde
