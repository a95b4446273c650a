/// The two small things that the start scene shows while the network keeps the player waiting.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace horde {

/// The spinning icon of the sync overlay.
class SyncTime final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { spin.Kill(); }

    Tween spin;
};

/// Flashes up once each time it is shown, and then hides itself.
class NetworkTip final : public Component {
public:
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override { rise.Kill(); }

    Tween rise;
};

}  // namespace horde
