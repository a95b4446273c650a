#include "ui/effects/Bloom.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr int brightPartsPass = 0;
constexpr int firstBlurPass = 1;
constexpr int combinePass = 3;
const std::string thresholdParameter = "_LuminanceThreshold";  // too long to be made in each frame without the heap

}  // namespace

HORDE_COMPONENT(Bloom);

Material* Bloom::material() {
    bloomMaterial = CheckShaderAndCreateMaterial(bloomShader, bloomMaterial);
    return bloomMaterial.get();
}

void Bloom::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    Material* bloom = material();
    if (!bloom) return Blit(source, destination);

    const std::shared_ptr<RenderTexture> glow = WorkingTexture(source, downSample);
    bloom->Set(thresholdParameter, luminanceThreshold);
    Blit(source, *glow, bloom, brightPartsPass);
    Blur(*glow, *bloom, firstBlurPass, iterations, blurSpread);
    bloom->Set("_Bloom", glow);
    Blit(source, destination, bloom, combinePass);
    bloom->Set("_Bloom", std::shared_ptr<const RenderTexture>());  // lets the temporary go back to its pool
}

}  // namespace horde
