#include "ui/widgets/Group.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"
#include "engine/ui/Graphic.h"

namespace horde {
namespace {

/// The "Gray" shader takes this alpha as its signal, and draws the graphic grey and opaque.
constexpr float grayAlpha = 0.01f;

}  // namespace

HORDE_COMPONENT(Group);

void Group::Init() {
    ui.clear();
    Collect(GetNode());
}

// By each child's own flag: a group is created even inside a window that is still hidden.
void Group::Collect(const Node& node) {
    if (auto* graphic = node.FindComponent<Graphic>()) ui.emplace_back(graphic);
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) Collect(*child);
    }
}

void Group::SetColor(EColorType type) {
    for (const Handle<Graphic>& graphic : ui) {
        if (!graphic || !graphic->material || graphic->material->Name() != "Gray") continue;
        graphic->color.a = type == EColorType::White ? defaultAlpha : grayAlpha;
    }
}

}  // namespace horde
