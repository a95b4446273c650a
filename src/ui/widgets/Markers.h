/// Components that only label a node for whoever looks for them.
#pragma once

#include "engine/ui/Canvas.h"

namespace horde {

/// Names the base class of the window that it is on.
class UINode final : public Component {
public:
    std::string SuperClass = "UIBase";

    HORDE_MORE_FIELDS(Component, SuperClass)
};

/// Leads from the home scene's camera to its canvas.
class HomeCamera final : public Component {
public:
    Handle<Canvas> canvas;

    HORDE_MORE_FIELDS(Component, canvas)
};

/// Stays on its node for two frames.
class CheckFrame final : public Component {
private:
    void OnUpdate() override;

    int frameCnt = 0;
};

}  // namespace horde
