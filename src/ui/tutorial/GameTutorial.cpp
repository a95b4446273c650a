/*
 * Feeds the mask's material with the holes to draw and decides which screen points get through.
 * The two are kept apart: drawing takes the first list of `guide` or the single highlighted hole,
 * while the pointer test reads the second list. Both lists are static, so all masks share them,
 * and disabling one mask drops them for the others too.
 */
#include "ui/tutorial/GameTutorial.h"

#include "engine/ports/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr size_t floatsPerHole = 4;
constexpr float clearedSize = 3000;

}  // namespace

HORDE_COMPONENT(GameTutorial);

void GameTutorial::OnCreate() {
    mat = GetNode().GetComponent<Image>().material;
}

void GameTutorial::guide(int count, Holes bounds, Holes allBounds, const Camera* /*eventCam*/, bool weak) {
    boundsCount = count;
    bWeak = weak;
    _hollow = std::move(bounds);
    _allHollow = std::move(allBounds);
    MaskMaterial().Set("_Hollow", _hollow ? *_hollow : std::vector<float>());
    MaskMaterial().Set("count", static_cast<float>(boundsCount));
}

void GameTutorial::highlight(RectTransform* element, float x, float y, float w, float h, bool weak) {
    bWeak = weak;
    onHightLight(element, x, y, w, h);
}

void GameTutorial::onHightLight(RectTransform* element, float x, float y, float w, float h) {
    target = element;
    center = {x, y};
    size = {w / 2, h / 2};
    updateTween();
}

void GameTutorial::updateTween() {
    MaskMaterial().Set("_Hollow", Vector4(center, size));
    MaskMaterial().Set("count", static_cast<float>(boundsCount));
}

void GameTutorial::Clear() {
    size = Vector2(clearedSize);
    target = nullptr;
}

bool GameTutorial::CanTouch(Vector2 point) {
    // Without a list nothing is blocked, while an empty one lets no point through.
    if (!_allHollow) return true;
    const std::vector<float>& holes = *_allHollow;
    const Vector2 share = point / Vector2(Input::Current().screenSize);
    // An incomplete group at the end is ignored. On a 1000 by 2000 screen the hole {0.5, 0.5, 0.2,
    // 0.1} lets through x from 400 to 600 and y from 900 to 1100.
    for (size_t i = 0; i + floatsPerHole <= holes.size(); i += floatsPerHole) {
        const Vector2 offset = share - Vector2(holes[i], holes[i + 1]);
        if (std::abs(offset.x) <= holes[i + 2] / 2 && std::abs(offset.y) <= holes[i + 3] / 2) return true;
    }
    return false;
}

}  // namespace horde
