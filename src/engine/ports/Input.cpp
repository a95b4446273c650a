/*
 * Turns key changes into state for one frame: held lasts, while BeginFrame clears pressed and
 * released.
 */
#include "engine/ports/Input.h"

#include "engine/Engine.h"

namespace horde {

Input& Input::Current() {
    return Engine::Current().GetInput();
}

void Input::SetKey(Key key, bool down) {
    const auto index = static_cast<size_t>(key);
    // A repeated report of the same state must not count as a new press.
    if (held[index] == down) return;
    held[index] = down;
    (down ? pressed : released).set(index);
}

void Input::BeginFrame() {
    pressed.reset();
    released.reset();
    wheel = 0;
    typed.clear();
    // An ended touch stays visible until the next frame begins.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
}

}  // namespace horde
