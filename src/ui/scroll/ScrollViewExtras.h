/// Makes a carousel of the horizontal ScrollRect beside it: lays the content's children out in a row, tracks the one in
/// the middle, and can shrink the others and bring a fling to rest on a child. Its owner calls Init after filling it.
#pragma once

#include "engine/ui/PointerHandler.h"

namespace horde {

class RectTransform;
class ScrollRect;

class ScrollViewExtras final : public Component, public PointerHandler {
public:
    enum class SnapState { None, Inertia, Reverse };

    /// Eases from the scale in the middle of the viewport (0) to that at its edge (1) and beyond.
    struct ScaleCurve {
        float Evaluate(float distance) const;

        float middle = 1;
        float edge = 0.5f;
        HORDE_FIELDS(middle, edge)
    };

    ScrollViewExtras() : PointerHandler{PointerPhase::BeginDrag, PointerPhase::Drag, PointerPhase::EndDrag} {}

    void Init();

    /// As if a drag had just ended.
    void StartSnap();
    void BreakSnap() { snapState = SnapState::None; }
    /// Ends a running snap where it is, and reports it.
    void EndSnap();
    /// Turns a fling into a snap once it is slow enough.
    void UpdateSnapInertia();

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override { StartSnap(); }

    Callback OnScrollStartDrag;
    /// A snap has come to rest.
    std::function<void(int selected)> OnScrollEndDrag;
    std::function<void(int selected)> OnSelectGridChanged;

    float gridSpace = 20;
    bool isSnap = false;
    bool isScale = false;
    ScaleCurve scaleCurve;

    HORDE_MORE_FIELDS(Component, gridSpace, isSnap, isScale, scaleCurve)

private:
    void OnUpdate() override;

    void LayOutRow();
    /// From the middle of the viewport to the child's slot; infinite for a child that is inactive or gone.
    float DistanceFromCenter(int index) const;
    std::optional<int> NearestGrid(float reach) const;
    float SelectionReach() const { return scrollHalfSize.x + gridSize.x; }
    void UpdateSelection();
    void UpdateScale();
    void StartSnapReverse();
    void UpdateSnapReverse();

    Handle<ScrollRect> scrollRect;
    Handle<RectTransform> contentRectTrans;
    Vector2 scrollHalfSize;
    Vector2 gridSize;
    std::vector<Handle<RectTransform>> gridList;
    std::vector<Vector2> gridCenterList;
    float snapDecelerate = 0;  // share of the way that a snap covers in each frame
    bool isInited = false;
    SnapState snapState = SnapState::None;
    int curSelectIndex = 0;
    Vector2 snapTargetPos;
};

}  // namespace horde
