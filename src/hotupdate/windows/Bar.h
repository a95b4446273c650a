/// A rounded bar that fills from the left.
#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

namespace horde {

class RectTransform;

class Bar final : public Component {
public:
    /// From 0 to 1.
    void Show(float share);

    HORDE_MORE_FIELDS(Component, fill)

private:
    RectTransform* fill = nullptr;
};

}  // namespace horde
