#include "desktop/window/WindowInput.h"

#include <csignal>

#include <SDL_events.h>

#include "desktop/window/Window.h"

namespace horde {
namespace {

/// By place, not by label, so that the four steering letters stay together on any layout.
constexpr std::pair<SDL_Scancode, Key> keys[] = {
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

bool IsFingerChange(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
           event.button.button == SDL_BUTTON_LEFT;
}

bool IsErasing(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE;
}

/// How many of the events one frame takes. However slow the frames are, each press and release must be seen where it
/// happened, and each Backspace after what was typed before it.
size_t CountForOneFrame(const std::vector<SDL_Event>& events) {
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0 && IsErasing(events[i]) && !events[i].key.repeat) return i;
        if (IsFingerChange(events[i])) return i + 1;
    }
    return events.size();
}

/// Set by SIGHUP, which the system sends when the terminal that started the game is closed.
volatile std::sig_atomic_t hungUp = 0;

void NoteHangUp(int) {
    hungUp = 1;
}

/// SDL turns SIGINT and SIGTERM into a quit; a closed terminal must quit the same way, by the quit path that saves.
/// A game started under nohup keeps ignoring it.
void QuitOnHangUp() {
    struct sigaction previous = {};
    sigaction(SIGHUP, nullptr, &previous);
    if (previous.sa_handler != SIG_DFL) return;
    struct sigaction action = {};
    action.sa_handler = NoteHangUp;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

WindowInput::WindowInput(const Window& window) : window(window) {
    QuitOnHangUp();
}

WindowInput::~WindowInput() = default;

void WindowInput::Pump() {
    if (hungUp) quitAsked = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            quitAsked = true;
        } else if (event.type != SDL_WINDOWEVENT) {
            waiting.push_back(event);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            minimised = true;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            minimised = false;
        }
    }
}

void WindowInput::Poll(Input& input) {
    input.screenSize = window.Size();
    const auto end = waiting.begin() + CountForOneFrame(waiting);
    std::for_each(waiting.begin(), end, [&](const SDL_Event& event) { Apply(event, input); });
    waiting.erase(waiting.begin(), end);
}

void WindowInput::Apply(const SDL_Event& event, Input& input) const {
    if (IsFingerChange(event)) {
        input.mousePosition = window.ToPixels(event.button.x, event.button.y);
        input.SetKey(Key::MouseButton, event.type == SDL_MOUSEBUTTONDOWN);
    } else if (event.type == SDL_MOUSEMOTION) {
        input.mousePosition = window.ToPixels(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.wheel += event.wheel.preciseY;
    } else if (event.type == SDL_TEXTINPUT) {
        input.typed += event.text.text;
    } else if (IsErasing(event)) {
        input.SetKey(Key::Backspace, false);  // held down, it repeats as the letters do
        input.SetKey(Key::Backspace, true);
    } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !event.key.repeat) {
        for (const auto& [place, key] : keys) {
            if (place == event.key.keysym.scancode) input.SetKey(key, event.type == SDL_KEYDOWN);
        }
    }
}

}  // namespace horde
