/// The screen and what the player is doing to it in this frame. Positions are pixels from the bottom left corner.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace horde {

enum class Key { A, B, D, S, W, Left, Right, Up, Down, Escape, Enter, Backspace, MouseButton, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Input& Current();

    bool Held(Key key) const { return held[static_cast<size_t>(key)]; }
    /// A tap shorter than a frame shows as both pressed and released.
    bool Pressed(Key key) const { return pressed[static_cast<size_t>(key)]; }
    bool Released(Key key) const { return released[static_cast<size_t>(key)]; }

    /// For the input port.
    void SetKey(Key key, bool down);
    /// Forgets what belonged to the last frame only.
    void BeginFrame();

    glm::ivec2 screenSize{750, 1334};
    /// A mouse in place of fingers.
    bool desktop = true;
    bool multiTouch = true;
    Vector2 mousePosition;
    /// Notches turned in this frame; away from the player is positive.
    float wheel = 0;
    std::vector<Touch> touches;
    /// Text typed in this frame.
    std::string typed;

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;
    Keys held;
    Keys pressed;
    Keys released;
};

}  // namespace horde
