/// Fills its rectangle with its colour, all but the place of another element. With a picture of a hole in that place,
/// it makes a screen whose hole can be scaled down to nothing.
#pragma once

#include "engine/ui/Image.h"

namespace horde {

class SurroundImage final : public Image {
public:
    void PopulateMesh(std::vector<ImageQuad>& quads) const override;

    Handle<RectTransform> hole;

    HORDE_MORE_FIELDS(Image, hole)
};

}  // namespace horde
