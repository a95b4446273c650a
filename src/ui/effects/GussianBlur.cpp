/*
 * Blurs a working copy of the picture, writes it to the destination and, when `textureIndex` names
 * a slot, copies it there as well. The slot is refreshed with each frame until the index changes
 * or Clear is called.
 */
#include "ui/effects/GussianBlur.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr int firstBlurPass = 0;

}  // namespace

HORDE_COMPONENT(GussianBlur);

void GussianBlur::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    horde::Material* blur = material();
    if (!blur || textureIndex >= snapshotCount) return Blit(source, destination);

    // Stays empty without iterations, in which case the unblurred source is shown and kept.
    std::shared_ptr<RenderTexture> buffer;
    if (iterations > 0) {
        buffer = WorkingTexture(source, downSample);
        Blit(source, *buffer);
        Blur(*buffer, *blur, firstBlurPass, iterations, blurSpread);
    }
    const RenderTexture& blurred = buffer ? *buffer : source;
    Blit(blurred, destination);
    if (textureIndex >= 0) ChangeTexture(snapshots[textureIndex], blurred, source);
}

void GussianBlur::ChangeTexture(std::shared_ptr<RenderTexture>& slot, const RenderTexture& blurred,
                                const RenderTexture& source) {
    // A texture is reused until the picture's size changes. Whoever got the old one from
    // GetTexture still owns it after that.
    if (!slot || slot->Width() != source.Width() || slot->Height() != source.Height()) {
        slot = std::make_shared<RenderTexture>(source.Width(), source.Height());
    }
    Blit(blurred, *slot);
}

std::shared_ptr<const RenderTexture> GussianBlur::GetTexture(int index) const {
    return index >= 0 && index < snapshotCount ? snapshots[index] : nullptr;
}

void GussianBlur::Clear() {
    snapshots = {};
    textureIndex = -1;
}

}  // namespace horde
