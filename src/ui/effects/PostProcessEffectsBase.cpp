/*
 * Asks the graphics port whether image effects can run, and disables the component with a warning
 * if they cannot.
 */
#include "ui/effects/PostProcessEffectsBase.h"

#include "engine/Engine.h"
#include "framework/Debug.h"

namespace horde {

bool PostProcessEffectsBase::CheckSupport() {
    if (Engine::Current().ports.graphics.SupportsImageEffects()) return true;
    Debug::LogWarning("This platform does not support image effects or render textures.");
    return false;
}

void PostProcessEffectsBase::CheckResources() {
    if (!CheckSupport()) NotSupported();
}

}  // namespace horde
