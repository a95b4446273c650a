/// Greys out those of the graphics on and below its node that have the "Gray" material.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class Graphic;

enum class EColorType { White, Red, Gray, Green };

class Group final : public Component {
public:
    /// Collects the active graphics again.
    void Init();
    /// Every type but White is grey.
    void SetColor(EColorType type);
    void ChangeColor(Color /*color*/, Color /*targetColor*/) {}

    float defaultAlpha = 1;
    // For windows to read.
    Color white;
    Color red{0.83f, 0.43f, 0.44f};
    Color gray{0.299f, 0.587f, 0.114f};
    Color green{0.47f, 0.83f, 0.43f};

    HORDE_MORE_FIELDS(Component, defaultAlpha, white, red, gray, green)

private:
    void OnCreate() override { Init(); }
    void Collect(const Node& node);

    std::vector<Handle<Graphic>> ui;
};

}  // namespace horde
