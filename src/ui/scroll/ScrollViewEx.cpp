/*
 * Shows a long list through a page of at most `m_pageSize` items, so that only the page is laid
 * out. The base class works with indices within the page, and the wrapped callbacks add
 * `startOffset` to get the real ones. When scrolling nears an edge of the page, the offset slides
 * and the content is shifted to make up for it.
 */
#include "ui/scroll/ScrollViewEx.h"

#include "engine/scene/Register.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float slowdownAtPageTurn = 50;

}  // namespace

HORDE_COMPONENT(ScrollViewEx);

void ScrollViewEx::SetUpdateFunc(UpdateFunc func) {
    realUpdateFunc = std::move(func);
    ScrollView::SetUpdateFunc([this](int index, RectTransform& item) {
        if (const UpdateFunc fill = realUpdateFunc) fill(startOffset + index, item);
    });
}

void ScrollViewEx::SetItemSizeFunc(ItemSizeFunc func) {
    realItemSizeFunc = std::move(func);
    ScrollView::SetItemSizeFunc([this](int index) {
        const ItemSizeFunc measure = realItemSizeFunc;
        return measure ? measure(startOffset + index) : defaultItemSize;
    });
}

void ScrollViewEx::SetItemCountFunc(ItemCountFunc func) {
    realItemCountFunc = std::move(func);
    ScrollView::SetItemCountFunc([this] { return CountPage(); });
}

int ScrollViewEx::RealCount() const {
    const ItemCountFunc count = realItemCountFunc;
    return count ? std::max(count(), 0) : 0;
}

int ScrollViewEx::CountPage() {
    const int realCount = RealCount();
    // The list may have shrunk from under the page.
    if (const int offset = ClampOffset(startOffset, realCount); offset != startOffset) {
        // With a page of 30 at offset 50, a list cut to 60 moves the page to 30. Its indices then
        // mean other items, so all the rectangles are dirty.
        startOffset = offset;
        InvalidateLayoutFrom(0);
    }
    return std::min(realCount, m_pageSize);
}

int ScrollViewEx::ClampOffset(int offset, int realCount) const {
    return Clamp(offset, 0, std::max(realCount - m_pageSize, 0));
}

void ScrollViewEx::OnCreate() {
    onValueChanged.Add([this](Vector2) { OnValueChanged(); });
}

void ScrollViewEx::OnUpdate() {
    const PointerState& pointer = PointerSystem::Current().Pointer();
    if (pointer.pressed || pointer.released) canNextPage = true;
}

void ScrollViewEx::OnValueChanged() {
    // Cleared before the update, so that a value change raised during it does not start another.
    if (std::exchange(reloadFlag, false)) UpdateData();
    // While the pointer is held, one page turn uses up the permission, and OnUpdate renews it at
    // the next press or release.
    if (PointerSystem::Current().Pointer().held && !canNextPage) return;

    const bool towardLater = ScrollAxis() == Y ? velocity.y > 0 : velocity.x <= 0;
    if (towardLater) {
        if (criticalItemIndex[DownToShow] >= m_pageSize - 1) TurnPage(m_pageSize / 2, m_pageSize - 2);
    } else if (criticalItemIndex[UpToShow] < 1) {
        TurnPage(-m_pageSize / 2, 1);
    }
}

void ScrollViewEx::TurnPage(int step, int anchor) {
    canNextPage = false;
    // Shorter than the step near the ends of the list, and 0 when the page cannot move.
    const int slide = ClampOffset(startOffset + step, RealCount()) - startOffset;
    if (slide == 0) return;
    reloadFlag = true;

    const Axis axis = ScrollAxis();
    // Must be read before the offset changes, while the index still means the same item.
    const float anchorWas = GetItemLocalRect(anchor).min[axis];
    startOffset += slide;
    UpdateData();
    Vector2 position = Content().AnchoredPosition();
    // After a slide of 15, the item that was at 28 is at 13. Moving the content by the difference
    // between its two places keeps it still on the screen.
    position[axis] += anchorWas - GetItemLocalRect(anchor - slide).min[axis];
    SetContentAnchoredPos(position);
    velocity /= slowdownAtPageTurn;
}

void ScrollViewEx::InternalScrollTo(int index) {
    const int realCount = RealCount();
    index = Clamp(index, 0, std::max(realCount - 1, 0));
    // Centres the page on the item where the list allows: with a page of 30, item 100 gets offset
    // 85 and index 15.
    startOffset = ClampOffset(index - m_pageSize / 2, realCount);
    UpdateData();
    ScrollView::InternalScrollTo(index - startOffset);
}

}  // namespace horde
