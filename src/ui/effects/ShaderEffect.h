/// What the camera effects share: a material of their own, and the blurring of a working copy of the picture.
#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace horde {

class ShaderEffect : public ImageEffect {
public:
    /// `material` when it uses the shader, or else a new one; null when the shader is missing or unsupported.
    static std::shared_ptr<Material> CheckShaderAndCreateMaterial(const Shader* shader,
                                                                  std::shared_ptr<Material> material);

    void NotSupported() { SetEnabled(false); }

protected:
    /// A temporary texture, smaller than `source` by the divisor.
    static std::shared_ptr<RenderTexture> WorkingTexture(const RenderTexture& source, int downSample);
    /// Each iteration reaches `spread` pixels farther, and runs `firstPass` and the pass after it.
    static void Blur(RenderTexture& picture, Material& material, int firstPass, int iterations, float spread);
};

}  // namespace horde
