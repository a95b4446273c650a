/// Blurs the camera's picture with the "Blur" shader, and can keep four of the blurred pictures for later.
#pragma once

#include "ui/effects/PostEffectsBase.h"

namespace horde {

class GussianBlur final : public PostEffectsBase {
public:
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;

    horde::Material* material() { return CheckAndCreateMaterial(); }
    /// The snapshots are 0 foot, 1 body, 2 head and 3 win. Null for any other index, and for one not taken yet.
    std::shared_ptr<const RenderTexture> GetTexture(int index) const;
    /// Drops the snapshots and takes no more.
    void Clear();

    /// The snapshot that every frame overwrites. Below 0 none is; above 3 there is no blur either.
    int textureIndex = -1;
    int iterations = 3;
    float blurSpread = 2.5f;
    int downSample = 1;

    HORDE_MORE_FIELDS(PostEffectsBase, textureIndex, iterations, blurSpread, downSample)

private:
    static constexpr int snapshotCount = 4;

    static void ChangeTexture(std::shared_ptr<RenderTexture>& slot, const RenderTexture& blurred,
                              const RenderTexture& source);

    std::array<std::shared_ptr<RenderTexture>, snapshotCount> snapshots;
};

}  // namespace horde
