/// The base of a camera effect that switches itself off, before its first frame, on a device that cannot run it.
#pragma once

#include "ui/effects/ShaderEffect.h"

namespace horde {

class PostProcessEffectsBase : public ShaderEffect {
public:
    /// Logs a warning when it answers false.
    static bool CheckSupport();
    void CheckResources();

private:
    void OnStart() override { CheckResources(); }
};

}  // namespace horde
