/*
 * Lays the content's children out in slots, keeps track of the one nearest the middle of the
 * viewport, and draws a fling to rest on it. Init has to run before anything moves and again when
 * the children change, since the two lists it fills share one index. The slots stay as laid out,
 * while scaling moves the children inside them, so distances are measured to slots. A snap goes
 * from Inertia to Reverse and ends in EndSnap, which reports the selection.
 */
#include "ui/scroll/ScrollViewExtras.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Debug.h"

namespace horde {
namespace {

constexpr float snapReverseSpeed = 500;
// Covering a share of the way each frame gets ever closer without arriving, so within this
// distance the content is put on the target.
constexpr float arrivalDistance = 1;
constexpr std::string_view onlyLeftToRight = "目前只支持横向从左往右列表";

}  // namespace

HORDE_COMPONENT(ScrollViewExtras);

float ScrollViewExtras::ScaleCurve::Evaluate(float distance) const {
    const float t = Clamp01(distance);
    return Lerp(middle, edge, t * t * (3 - 2 * t));
}

void ScrollViewExtras::Init() {
    scrollRect = &GetNode().GetComponent<ScrollRect>();
    contentRectTrans = &scrollRect->Content();
    if (!scrollRect->horizontal) Debug::LogWarning(onlyLeftToRight);
    if (contentRectTrans->Pivot().x > 0) Debug::LogWarning(onlyLeftToRight);
    scrollHalfSize = scrollRect->Viewport().Size() * 0.5f;
    snapDecelerate = scrollRect->decelerationRate;

    // Stays false when the content has no children, which keeps OnUpdate from working on empty
    // lists.
    isInited = false;
    BreakSnap();
    gridList.clear();
    gridCenterList.clear();
    for (const Node* child : contentRectTrans->GetNode().Children()) {
        gridList.emplace_back(&child->GetComponent<RectTransform>());
    }
    if (gridList.empty()) return;

    LayOutRow();
    if (isScale) UpdateScale();
    curSelectIndex = 0;
    isInited = true;
}

void ScrollViewExtras::LayOutRow() {
    const RectTransform& first = *gridList.front();
    gridSize = first.Size();
    const float pitch = gridSize.x + gridSpace;
    // Leaves a scroll range of one pitch for each child after the first, so that the last can
    // reach the middle too. A viewport of 600 with five children of 100 and a space of 20 gives
    // 600 + 4 * 120 = 1080, with centres at 300, 420 and on to 780.
    const float width = scrollHalfSize.x * 2 + static_cast<float>(gridList.size() - 1) * pitch;
    contentRectTrans->SetSize({width, contentRectTrans->Size().y});
    contentRectTrans->SetAnchoredPosition({0, contentRectTrans->AnchoredPosition().y});

    // Shrinking has lowered a child that was laid out before; the row must not sink by that at each Init.
    const float sunk = isScale ? gridSize.y * (1 - first.GetNode().LocalScale().y) / 2 : 0;
    Vector2 corner(scrollHalfSize.x - gridSize.x / 2, first.AnchoredPosition().y + sunk);
    const Vector2 topLeft(0, 1);
    for (const Handle<RectTransform>& grid : gridList) {
        grid->SetAnchorMin(topLeft);
        grid->SetAnchorMax(topLeft);
        grid->SetPivot(topLeft);
        grid->SetAnchoredPosition(corner);
        // The y kept here lies half a height above the slot's top edge, not in its middle; the -1
        // in UpdateScale makes up for it.
        gridCenterList.push_back(corner + gridSize / 2.0f);
        corner.x += pitch;
    }
}

void ScrollViewExtras::OnUpdate() {
    if (!isInited) return;
    // The snap moves the content before the check for a change, so that selection and scale can
    // follow in the same frame.
    if (snapState == SnapState::Reverse) {
        UpdateSnapReverse();
    } else if (snapState == SnapState::Inertia) {
        UpdateSnapInertia();
    }
    if (!contentRectTrans->GetNode().HasChanged()) return;
    isScale ? UpdateScale() : UpdateSelection();
}

float ScrollViewExtras::DistanceFromCenter(int index) const {
    if (!gridList[index] || !gridList[index]->GetNode().ActiveSelf()) return infinity;
    // A pull past the left edge counts as that much scrolling to the right.
    const float center = std::abs(contentRectTrans->AnchoredPosition().x) + scrollHalfSize.x;
    return std::abs(center - gridCenterList[index].x);
}

// On a tie the lower index wins. A child at infinite distance is passed over even when the reach
// is infinite, because `least` starts there as well.
std::optional<int> ScrollViewExtras::NearestGrid(float reach) const {
    std::optional<int> nearest;
    float least = infinity;
    for (int index = 0; index < std::ssize(gridList); ++index) {
        const float distance = DistanceFromCenter(index);
        if (distance > reach || distance >= least) continue;
        least = distance;
        nearest = index;
    }
    return nearest;
}

void ScrollViewExtras::UpdateSelection() {
    const int selected = NearestGrid(SelectionReach()).value_or(curSelectIndex);
    // The new index is stored before the callback runs, and the callback is a copy, so it may
    // replace itself.
    if (std::exchange(curSelectIndex, selected) == selected) return;
    if (const auto changed = OnSelectGridChanged) changed(selected);
}

void ScrollViewExtras::UpdateScale() {
    for (int index = 0; index < std::ssize(gridList); ++index) {
        const float distance = DistanceFromCenter(index);
        // Also keeps inactive and lost children from being touched below. A child out of reach
        // keeps its last scale.
        if (distance > SelectionReach()) continue;
        const float scale = scaleCurve.Evaluate(distance > 0 ? distance / scrollHalfSize.x : 0);
        gridList[index]->GetNode().SetLocalScale({scale, scale, 1});
        // The pivot is the top left corner, so a shrunken child must be shifted to stay centred in
        // its slot. At a scale of 0.5 a child of 100 by 100 moves 25 right and 25 down.
        gridList[index]->SetAnchoredPosition(gridCenterList[index] + gridSize * Vector2(-scale / 2, scale / 2 - 1));
    }
    UpdateSelection();
}

void ScrollViewExtras::OnBeginDrag(const PointerEvent&) {
    if (const Callback started = OnScrollStartDrag) started();
    BreakSnap();
}

void ScrollViewExtras::StartSnap() {
    if (isSnap && !gridList.empty()) snapState = SnapState::Inertia;
}

void ScrollViewExtras::UpdateSnapInertia() {
    if (std::abs(scrollRect->velocity.x) < snapReverseSpeed) StartSnapReverse();
}

void ScrollViewExtras::StartSnapReverse() {
    // Otherwise the remaining speed of the fling would go on moving the content against the snap.
    scrollRect->StopMovement();
    const std::optional<int> nearest = NearestGrid(infinity);
    if (!nearest) return BreakSnap();
    snapState = SnapState::Reverse;
    // A child centred at 540 in a viewport of 600 needs the content at 300 - 540 = -240.
    snapTargetPos = {scrollHalfSize.x - gridCenterList[*nearest].x, contentRectTrans->AnchoredPosition().y};
}

void ScrollViewExtras::UpdateSnapReverse() {
    const Vector2 position = contentRectTrans->AnchoredPosition();
    if (std::abs(position.x - snapTargetPos.x) < arrivalDistance) {
        contentRectTrans->SetAnchoredPosition(snapTargetPos);
        EndSnap();
    } else {
        contentRectTrans->SetAnchoredPosition(Lerp(position, snapTargetPos, Clamp01(snapDecelerate)));
    }
}

void ScrollViewExtras::EndSnap() {
    // Without a running snap nothing is reported. The state is cleared before the callback, which
    // may thus start another snap.
    if (std::exchange(snapState, SnapState::None) == SnapState::None) return;
    scrollRect->StopMovement();
    if (isScale) UpdateScale();
    if (const auto ended = OnScrollEndDrag) ended(curSelectIndex);
}

}  // namespace horde
