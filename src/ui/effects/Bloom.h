/// Makes the bright parts of the camera's picture glow, with the "Bloom" shader.
#pragma once

#include "ui/effects/PostProcessEffectsBase.h"

namespace horde {

class Bloom final : public PostProcessEffectsBase {
public:
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;

    /// Null when the shader is missing or unsupported.
    Material* material();

    const Shader* bloomShader = nullptr;
    int iterations = 3;
    float blurSpread = 0.6f;
    int downSample = 2;
    float luminanceThreshold = 0.6f;

    HORDE_MORE_FIELDS(PostProcessEffectsBase, bloomShader, iterations, blurSpread, downSample, luminanceThreshold)

private:
    std::shared_ptr<Material> bloomMaterial;
};

}  // namespace horde
