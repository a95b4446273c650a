/*
 * Supplies the steps that an effect chains in a frame: get a material, take a working texture,
 * blur it in place.
 */
#include "ui/effects/ShaderEffect.h"

#include "engine/render/RenderTexture.h"

namespace horde {

std::shared_ptr<Material> ShaderEffect::CheckShaderAndCreateMaterial(const Shader* shader,
                                                                     std::shared_ptr<Material> material) {
    if (!shader || !shader->IsSupported()) return nullptr;
    // Compared by address, so a material lasts from frame to frame until the effect is given
    // another shader.
    if (material && &material->GetShader() == shader) return material;
    return std::make_shared<Material>(shader->name, *shader);
}

std::shared_ptr<RenderTexture> ShaderEffect::WorkingTexture(const RenderTexture& source, int downSample) {
    const int divisor = std::max(downSample, 1);
    return RenderTexture::Temporary(source.Width() / divisor, source.Height() / divisor);
}

void ShaderEffect::Blur(RenderTexture& picture, Material& material, int firstPass, int iterations, float spread) {
    const auto halfway = RenderTexture::Temporary(picture.Width(), picture.Height());
    for (int i = 0; i < iterations; ++i) {
        // With a spread of 0.6, three iterations use 1, 1.6 and 2.2.
        material.Set("_BlurSize", 1 + spread * static_cast<float>(i));
        Blit(picture, *halfway, &material, firstPass);
        // Writing back into `picture` lets each round build on the one before.
        Blit(*halfway, picture, &material, firstPass + 1);
    }
}

}  // namespace horde
