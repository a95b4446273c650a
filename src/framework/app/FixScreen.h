/// Sizes the camera beside it so that the design width fills the screen.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class Camera;

class FixScreen final : public Component {
public:
    void Fill();

private:
    void OnCreate() override;
    void OnEnable() override { Fill(); }

    Handle<Camera> camera;
};

}  // namespace horde
