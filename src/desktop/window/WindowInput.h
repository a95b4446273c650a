/// The input port on the window's events. The mouse is the finger.
#pragma once

#include <vector>

#include "engine/ports/Ports.h"

union SDL_Event;

namespace horde {

class Window;

class WindowInput final : public InputPort {
public:
    explicit WindowInput(const Window& window);
    ~WindowInput() override;

    /// Takes in what has happened to the window. The player's actions wait for the next Poll.
    void Pump();
    void Poll(Input& input) override;

    /// The window was closed, or the process got SIGINT, SIGTERM or SIGHUP.
    bool QuitAsked() const { return quitAsked; }
    bool Minimised() const { return minimised; }

private:
    void Apply(const SDL_Event& event, Input& input) const;

    const Window& window;
    std::vector<SDL_Event> waiting;
    bool quitAsked = false;
    bool minimised = false;
};

}  // namespace horde
