/// A scratch scene: three buttons that try running an animator backward.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"

namespace horde {

class Test3 final : public Component {
public:
    void OnClick1() {}
    /// Shows the animator, and reverses it.
    void OnClick2();
    /// Restarts its clip, reversed.
    void OnClick3();

    HORDE_MORE_FIELDS(Component, button1, button2, button3, animator)

private:
    void OnCreate() override;

    Handle<Button> button1;
    Handle<Button> button2;
    Handle<Button> button3;
    Handle<Animator> animator;
};

}  // namespace horde
