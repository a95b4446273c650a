#include "desktop/window/MessageWindow.h"

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "desktop/render/GlyphCache.h"
#include "desktop/window/Window.h"
#include "engine/core/Error.h"

namespace horde {
namespace {

constexpr const char* title = "Horde";
constexpr const char* answer = "OK";
constexpr int fontSize = 18;
constexpr int width = 520;
constexpr int margin = 24;
constexpr SDL_Point buttonSize{96, 36};
constexpr SDL_Color paper{240, 240, 240, 255};
constexpr SDL_Color ink{20, 20, 20, 255};
constexpr SDL_Color button{60, 100, 190, 255};
constexpr SDL_Color buttonInk{255, 255, 255, 255};

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

/// Drawn once, from surfaces: a message box needs neither OpenGL nor the game's renderer.
class MessageWindow {
public:
    explicit MessageWindow(const std::string& text) {
        if (TTF_Init() != 0) Fail("no fonts: {}", TTF_GetError());
        font.reset(TTF_OpenFont(GlyphCache::fontFile, fontSize));
        if (!font) Fail("cannot open the font {}: {}", GlyphCache::fontFile, TTF_GetError());
        message.reset(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), ink, width - 2 * margin));
        label.reset(TTF_RenderUTF8_Blended(font.get(), answer, buttonInk));
        if (!message || !label) Fail("cannot lay out the message: {}", TTF_GetError());

        const int height = margin + message->h + margin + buttonSize.y + margin;
        window.reset(
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN));
        if (!window) Fail("cannot open a window: {}", SDL_GetError());
        place = {width - margin - buttonSize.x, height - margin - buttonSize.y, buttonSize.x, buttonSize.y};
        // Its first surface may make the window anew, which a window that the desktop already shows would not survive:
        // what the desktop sent to the old one, the close button among it, would be lost.
        if (!SDL_GetWindowSurface(window.get())) Fail("cannot draw in a window: {}", SDL_GetError());
        SDL_ShowWindow(window.get());
    }

    /// Until it is answered.
    void Wait() {
        for (SDL_Event event; SDL_WaitEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
                if (event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    // With no window manager to give it the keys, the box would not hear Return.
                    SDL_SetWindowInputFocus(window.get());
                }
                Draw();
            } else if (event.type == SDL_KEYDOWN && Answers(event.key.keysym.sym)) {
                return;
            } else if (event.type == SDL_MOUSEBUTTONUP) {
                const SDL_Point pointer{event.button.x, event.button.y};
                if (SDL_PointInRect(&pointer, &place)) return;
            }
        }
    }

private:
    static bool Answers(SDL_Keycode key) {
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }

    void Draw() {
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (!surface) return;
        const auto fill = [&](const SDL_Rect* area, SDL_Color colour) {
            SDL_FillRect(surface, area, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
        };
        fill(nullptr, paper);
        SDL_Rect text{margin, margin, message->w, message->h};
        SDL_BlitSurface(message.get(), nullptr, surface, &text);
        fill(&place, button);
        SDL_Rect centred{place.x + (place.w - label->w) / 2, place.y + (place.h - label->h) / 2, label->w, label->h};
        SDL_BlitSurface(label.get(), nullptr, surface, &centred);
        SDL_UpdateWindowSurface(window.get());
    }

    Owned<TTF_Font, TTF_CloseFont> font;
    Owned<SDL_Surface, SDL_FreeSurface> message;
    Owned<SDL_Surface, SDL_FreeSurface> label;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    SDL_Rect place{};  // of the button
};

}  // namespace

void ShowMessageWindow(std::string_view text) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // so that an interrupt at the terminal still ends a box left open
    std::optional<Window::Video> video;
    try {
        video.emplace(Window::Place::OnScreen);
    } catch (const Error&) {
        return;  // no display
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return;  // nobody would see it, or answer it
    std::string copy(text);
    if (!copy.empty() && copy[0] >= 'a' && copy[0] <= 'z') copy[0] = static_cast<char>(copy[0] - 'a' + 'A');
    try {
        MessageWindow(copy).Wait();
    } catch (const Error&) {
        // SDL's own box has no font of ours to miss, but it needs what some desktops lack.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, copy.c_str(), nullptr);
    }
    TTF_Quit();
}

}  // namespace horde
