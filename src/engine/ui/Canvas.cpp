/*
 * Scales each parentless canvas to the screen and flattens the scene into a list of graphics in
 * drawing order. `Fit` runs at binding, on enabling and in updates, and does work only when the
 * screen or the scale differs. Collecting walks the tree parents first, handing down the nearest
 * canvas and the clip by value, so siblings don't affect one another.
 */
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>

#include "engine/ports/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

/// `around` carries the canvas and the clipping that the node inherits.
void Collect(const Node& node, CanvasItem around, std::vector<CanvasItem>& items) {
    if (!node.ActiveSelf()) return;
    if (const Canvas* canvas = node.FindComponent<Canvas>()) {
        // A canvas that isn't running hides its whole subtree, even canvases nested in it.
        if (!canvas->IsRunning()) return;
        around.canvas = canvas;
    }
    if (!around.canvas) return;
    around.graphic = node.FindComponent<Graphic>();
    if (around.graphic && around.graphic->IsRunning()) items.push_back(around);

    // The clip narrows only after the node's own graphic is listed, so a mask never cuts that
    // graphic. Nested masks intersect.
    if (const RectMask* mask = node.FindComponent<RectMask>(); mask && mask->IsRunning()) {
        const Rect own = node.GetComponent<RectTransform>().WorldRect();
        const Rect outer = around.clip.value_or(own);
        around.clip = Rect{glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
    }
    for (const Node* child : node.Children()) Collect(*child, around, items);
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (!rootRect) return GetNode().Root().LocalScale().x;
    // A 1500 by 2001 screen gives factors 2 and 1.5, so 1.5 is used. The floor of 1 pixel keeps
    // the scale above zero, since `Fit` divides by it.
    const Vector2 fit = Vector2(glm::max(Input::Current().screenSize, 1)) / referenceSize;
    return std::min(fit.x, fit.y);
}

void Canvas::OnBound() {
    if (nested || GetNode().Parent()) return;
    rootRect = &GetNode().GetComponent<RectTransform>();
    Fit();
}

void Canvas::Fit() {
    if (!rootRect) return;
    const Vector2 screen(Input::Current().screenSize);
    const float scale = ScaleFactor();
    if (std::exchange(fittedScreen, screen) == screen && GetNode().LocalScale().x == scale) return;
    GetNode().SetLocalScale(scale);
    rootRect->SetSizeDelta(screen / scale);
    // Puts the lower left corner at the world's origin, so that world units are screen pixels.
    rootRect->SetAnchoredPosition(screen * rootRect->Pivot());
}

void CollectCanvasItems(std::vector<CanvasItem>& items) {
    items.clear();
    for (const Node* root : Scene::Current().Roots()) Collect(*root, {}, items);
    const auto order = [](const CanvasItem& item) { return item.canvas->sortingOrder; };
    // The sort must be stable: canvases of equal order keep their order in the tree.
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
}

}  // namespace horde
