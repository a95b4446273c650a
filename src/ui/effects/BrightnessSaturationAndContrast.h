/// Adjusts the colours of the camera's picture with the "ColorAdjust" shader. Each factor changes nothing at 1.
#pragma once

#include "ui/effects/PostProcessEffectsBase.h"

namespace horde {

class BrightnessSaturationAndContrast final : public PostProcessEffectsBase {
public:
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;

    /// Null when the shader is missing or unsupported.
    Material* material();

    const Shader* briSatConShader = nullptr;
    float brightness = 1;
    float saturation = 1;
    float contrast = 1;

    HORDE_MORE_FIELDS(PostProcessEffectsBase, briSatConShader, brightness, saturation, contrast)

private:
    std::shared_ptr<Material> briSatConMaterial;
};

}  // namespace horde
