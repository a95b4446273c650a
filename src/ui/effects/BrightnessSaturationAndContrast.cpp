/*
 * Each frame the three factors go into a cached material, and the picture is then copied through
 * it.
 */
#include "ui/effects/BrightnessSaturationAndContrast.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(BrightnessSaturationAndContrast);

Material* BrightnessSaturationAndContrast::material() {
    briSatConMaterial = CheckShaderAndCreateMaterial(briSatConShader, briSatConMaterial);
    return briSatConMaterial.get();
}

void BrightnessSaturationAndContrast::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    Material* adjust = material();
    if (adjust) {
        adjust->Set("_Brightness", brightness);
        adjust->Set("_Saturation", saturation);
        adjust->Set("_Contrast", contrast);
    }
    // This call is made with or without a material; only the factors above depend on having one.
    Blit(source, destination, adjust);
}

}  // namespace horde
