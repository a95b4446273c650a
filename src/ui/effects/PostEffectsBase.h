/// The base of a camera effect that takes the device's support for granted.
#pragma once

#include "ui/effects/ShaderEffect.h"

namespace horde {

class PostEffectsBase : public ShaderEffect {
public:
    /// Null when the shader is missing or unsupported.
    horde::Material* Material() { return CheckAndCreateMaterial(); }
    horde::Material* CheckAndCreateMaterial() {
        _material = CheckShaderAndCreateMaterial(Shader, _material);
        return _material.get();
    }

    void CheckResources() {}
    bool CheckSupport() const { return true; }

    const horde::Shader* Shader = nullptr;

    HORDE_MORE_FIELDS(ShaderEffect, Shader)

private:
    std::shared_ptr<horde::Material> _material;
};

}  // namespace horde
