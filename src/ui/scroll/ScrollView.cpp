/*
 * Lays the items out as rectangles in the content's space and gives objects only to those that
 * overlap the viewport. An update counts the items, measures the dirty ones and rebuilds the
 * visible set; plain scrolling only moves the edges of that set, tracked by four critical indices.
 * Each rectangle starts where the one before it leads, so a change makes all later ones dirty too.
 * The owner's callbacks may update the list while it is being worked on, which is why entries are
 * looked up again after a call.
 */
#include "ui/scroll/ScrollView.h"

#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

const Vector2 topLeft(0, 1);

}  // namespace

HORDE_COMPONENT(ScrollView);

void ScrollView::SetItemGetAndRecycleFunc(ItemGetFunc getFunc, ItemRecycleFunc recycleFunc) {
    if (!getFunc || !recycleFunc) return;
    itemGetFunc = std::move(getFunc);
    itemRecycleFunc = std::move(recycleFunc);
}

void ScrollView::InitScrollView() {
    // The pool doubles as the mark that the set-up is done.
    if (itemPool) return;
    vertical = ScrollAxis() == Y;
    horizontal = !vertical;
    // With its pivot in this corner the content grows away from it, so the items' origin stays put
    // when the size changes.
    Content().SetPivot(topLeft);
    InitPool();
    UpdateRefRect();
}

void ScrollView::InitPool() {
    const Handle<Node> holder = &Node::Create("POOL", &GetNode());
    holder->SetActive(false);
    const auto putAway = [holder](Handle<RectTransform>& item) { item->GetNode().SetParent(&*holder); };
    const auto create = [this, holder] {
        const Node& original = Require(itemTemplate.Get(), "itemTemplate").GetNode();
        const Handle<RectTransform> item = &Clone(original, &*holder).GetComponent<RectTransform>();
        // Anchored to the content's top left corner and placed by the lower left one, an item can
        // take its rectangle's `min` as its local position.
        item->SetAnchorMin(topLeft);
        item->SetAnchorMax(topLeft);
        item->SetPivot({});
        return item;
    };
    itemPool.emplace(std::max(poolSize, 0), putAway, create);
}

// Subtracting the anchored position leaves the content's origin as it is without scrolling. A
// local position of (-100, 250) scrolled by (0, 50) gives the origin (-100, 200), and a viewport
// from (-100, -200) to (100, 200) becomes (0, -400) to (200, 0).
void ScrollView::UpdateRefRect() {
    // Not by way of the screen: a window that is popping up has no size there yet.
    const Vector2 contentOrigin = Vector2(Content().GetNode().LocalPosition()) - Content().AnchoredPosition();
    const Rect view = Viewport().LocalRect();
    refRect = {view.min - contentOrigin, view.max - contentOrigin};
}

void ScrollView::OnDestroy() {
    if (itemPool) itemPool->Purge();
}

void ScrollView::UpdateData(bool immediately) {
    // Kept as a flag, so that a deferred update still measures everything when an incremental one
    // is asked for before it runs.
    willMeasureAll = true;
    RequestUpdate(immediately);
}

void ScrollView::UpdateDataIncrementally(bool immediately) {
    RequestUpdate(immediately);
}

void ScrollView::RequestUpdate(bool immediately) {
    InitScrollView();
    if (immediately) {
        InternalUpdateData();
    } else if (!pendingUpdate.IsRunning()) {
        pendingUpdate = StartRoutine(DelayUpdateData());
    }
}

Task ScrollView::DelayUpdateData() {
    co_await NextFrame();
    InternalUpdateData();
}

void ScrollView::InternalUpdateData() {
    // An immediate update takes the place of a deferred one that is still waiting.
    pendingUpdate.Stop();
    // Called through a copy, as the callbacks elsewhere are, so that the function survives being
    // replaced during its own call.
    const ItemCountFunc countItems = itemCountFunc;
    const int count = countItems ? std::max(countItems(), 0) : 0;
    if (std::exchange(willMeasureAll, false)) InvalidateLayoutFrom(0);
    // Going from 10 items to 6 marks 5 to 9 dirty, so entries that come back into use are measured
    // afresh. The loop below takes the objects from 6 to 9.
    if (count < std::ssize(managedItems)) {
        InvalidateLayoutFrom(count - 1);  // laying out the new last item gives the content its size
    } else {
        managedItems.resize(count);
    }
    const int countBefore = std::exchange(m_dataCount, count);
    for (int index = count; index < countBefore; ++index) HideItem(index);
    // Without items nothing is laid out, and FitContent would not get to shrink the content.
    if (count == 0) Content().SetSizeDelta({});
    ResetCriticalItems();
}

void ScrollView::ScrollTo(int index) {
    InitScrollView();
    InternalScrollTo(index);
}

void ScrollView::InternalScrollTo(int index) {
    if (m_dataCount == 0) return;
    const Axis axis = ScrollAxis();
    const Vector2 corner = GetLeftTop(GetItemLocalRect(Clamp(index, 0, m_dataCount - 1)));
    // For a vertical list 1 is the top. With content 1000 high in a viewport of 400, an item whose
    // top is at -300 gives 1 - 300 / 600 = 0.5. Without room to scroll the position is the start.
    const float room = Content().Size()[axis] - refRect.Size()[axis];
    SetNormalizedPosition(topLeft[axis] + (room > 0 ? corner[axis] / room : 0), axis);
}

void ScrollView::SetNormalizedPosition(float value, Axis axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    ResetCriticalItems();
}

void ScrollView::SetContentAnchoredPos(Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    ResetCriticalItems();
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    // Adjusts the edges of the visible set, while the two setters above, which may jump anywhere,
    // go through the whole list.
    UpdateCriticalItems();
}

// Layout

void ScrollView::InvalidateLayoutFrom(int index) {
    for (size_t i = std::max(index, 0); i < managedItems.size(); ++i) managedItems[i].rectDirty = true;
}

Vector2 ScrollView::GetItemSize(int index) const {
    const ItemSizeFunc measure = itemSizeFunc;
    return measure ? measure(index) : defaultItemSize;
}

Rect ScrollView::GetItemLocalRect(int index) {
    if (!HasItem(index)) return {};
    EnsureItemRect(index);
    return managedItems[index].rect;
}

// Goes back to the first dirty entry and lays out forward from there: with 0 to 3 clean, asking
// for 7 measures 4, 5, 6 and 7. The content is then fitted to the item asked for, so its size is
// right only once the last item has been laid out.
void ScrollView::EnsureItemRect(int index) {
    if (!managedItems[index].rectDirty) return;
    int firstDirty = index;
    while (firstDirty > 0 && managedItems[firstDirty - 1].rectDirty) --firstDirty;
    for (int i = firstDirty; i <= index; ++i) {
        // Measured before the entries are touched, because the callback may grow the vector and
        // move them.
        const Vector2 size = GetItemSize(i);
        const Rect before = i > 0 ? managedItems[i - 1].rect : Rect();
        const Vector2 corner = i > 0 ? MovePos(GetLeftTop(before), before.Size()) : Vector2();
        managedItems[i].rect = CreateWithLeftTopAndSize(corner, size);
        managedItems[i].rectDirty = false;
    }
    FitContent(managedItems[index].rect);
}

Vector2 ScrollView::MovePos(Vector2 position, Vector2 size) const {
    const Vector2 right(position.x + size.x, position.y);
    const Vector2 below(position.x, position.y - size.y);
    // A grid wraps when the next item would start outside the viewport, not when it would end there.
    switch (layoutType) {
        case ItemLayoutType::Vertical: return below;
        case ItemLayoutType::Horizontal: return right;
        // In a viewport 400 high, items of 150 start at 0, -150 and -300. The next would start at
        // -450, so it opens a new column.
        case ItemLayoutType::VerticalThenHorizontal: return below.y > -refRect.Height() ? below : Vector2(right.x, 0);
        case ItemLayoutType::HorizontalThenVertical: return right.x < refRect.Width() ? right : Vector2(0, below.y);
    }
    return position;
}

void ScrollView::FitContent(const Rect& lastItem) {
    const Vector2 next = MovePos(GetLeftTop(lastItem), lastItem.Size());
    Vector2 size(std::abs(next.x), std::abs(next.y));
    if (layoutType == ItemLayoutType::HorizontalThenVertical) {
        // A step that ends at x 0 has wrapped, and `size.y` already holds the full row; otherwise
        // the open row is added. With rows of 50, both (0, -150) and (200, -100) give a height of
        // 150.
        size = {refRect.Width(), size.y + (next.x != 0 ? lastItem.Height() : 0)};
    } else if (layoutType == ItemLayoutType::VerticalThenHorizontal) {
        size = {size.x + lastItem.Width(), refRect.Height()};
    }
    Content().SetSizeDelta(size);
}

Rect ScrollView::CreateWithLeftTopAndSize(Vector2 leftTop, Vector2 size) {
    return {{leftTop.x, leftTop.y - size.y}, {leftTop.x + size.x, leftTop.y}};
}

// The viewport moves against the content: with the content scrolled up by 100, a view from -400 to
// 0 covers -500 to -100.
Rect ScrollView::ViewRect() const {
    const Vector2 scrolled = Content().AnchoredPosition();
    return {refRect.min - scrolled, refRect.max - scrolled};
}

bool ScrollView::ShouldItemSeenAtIndex(int index) {
    return HasItem(index) && ViewRect().Overlaps(GetItemLocalRect(index));
}

bool ScrollView::ShouldItemFullySeenAtIndex(int index) {
    return HasItem(index) && IsRectContains(ViewRect(), GetItemLocalRect(index));
}

bool ScrollView::IsRectContains(const Rect& outer, const Rect& inner, bool bothDimensions) const {
    const auto within = [&](Axis axis) {
        return inner.min[axis] >= outer.min[axis] && inner.max[axis] <= outer.max[axis];
    };
    return bothDimensions ? within(X) && within(Y) : within(ScrollAxis());
}

// Item objects

RectTransform& ScrollView::GetNewItem(int index) {
    const ItemGetFunc get = itemGetFunc;
    return get ? get(index) : *itemPool->Get();
}

void ScrollView::RecycleOldItem(RectTransform& item) {
    if (const ItemRecycleFunc recycle = itemRecycleFunc) return recycle(item);
    itemPool->Recycle(&item);
}

void ScrollView::ShowItem(int index) {
    if (!managedItems[index].item) {
        // Fetched before the entry is accessed again, since the callback may grow the vector.
        const Handle<RectTransform> fresh = &GetNewItem(index);
        managedItems[index].item = fresh;
        ++shownCount;
    }
    RectTransform& item = *managedItems[index].item;
    item.GetNode().SetParent(&Content().GetNode());
    if (const UpdateFunc fill = updateFunc) fill(index, item);
    if (managedItems[index].item != &item) return;  // the callback updated the list, which took the object back

    // Read after the fill, so that a layout changed by the callback is the one applied.
    const Rect rect = GetItemLocalRect(index);
    item.SetSize(rect.Size());
    item.GetNode().SetLocalPosition({rect.min, 0});
}

void ScrollView::HideItem(int index) {
    // The entry is emptied before the object is given back, so an update from within the recycle
    // callback cannot give it back twice.
    const Handle<RectTransform> item = std::exchange(managedItems[index].item, nullptr);
    if (!item) return;
    --shownCount;
    RecycleOldItem(*item);
}

void ScrollView::ResetCriticalItems() {
    // Measures whatever is dirty and fits the content to the whole list, before visibility is
    // judged.
    if (m_dataCount > 0) EnsureItemRect(m_dataCount - 1);
    // All that leave go first, so that those that come find their objects in the pool.
    for (int index = 0; index < m_dataCount; ++index) {
        if (managedItems[index].item && !ShouldItemSeenAtIndex(index)) HideItem(index);
    }
    int first = -1;
    int last = -1;
    for (int index = 0; index < m_dataCount; ++index) {
        if (!ShouldItemSeenAtIndex(index)) continue;
        // Items that stayed in sight are filled again too, which is how changed data reaches them.
        ShowItem(index);
        if (first < 0) first = index;
        last = index;
    }
    // With 3 to 6 of 10 items in sight this gives 3, 6, 2 and 7. With none in sight the first two
    // are -1, which HasItem turns down.
    criticalItemIndex = {first, last, std::max(first - 1, 0), std::min(last + 1, m_dataCount - 1)};
}

void ScrollView::UpdateCriticalItems() {
    bool changed = true;
    // Each change moves one edge by one item, and then all four are tried again, as the neighbour
    // may be due next. Hiding is tried first, so that its objects can serve the items that come.
    while (changed && shownCount > 0) {
        changed = CheckAndHideItem(UpToHide) || CheckAndHideItem(DownToHide) || CheckAndShowItem(UpToShow) ||
                  CheckAndShowItem(DownToShow);
    }
    // After a move longer than the viewport there is no item left to work outward from.
    if (shownCount == 0) ResetCriticalItems();
}

bool ScrollView::CheckAndHideItem(CriticalItemType type) {
    auto& critical = criticalItemIndex;
    const int index = critical[type];
    if (!HasItem(index) || !managedItems[index].item || ShouldItemSeenAtIndex(index)) return false;
    // The item that leaves is the first candidate to return: when 3 goes, UpToHide becomes 4 and
    // UpToShow rises from 2 to 3.
    if (type == UpToHide) {
        critical[UpToHide] = std::min(index + 1, m_dataCount - 1);
        critical[UpToShow] = std::max(critical[UpToShow], index);
    } else {
        critical[DownToHide] = std::max(index - 1, 0);
        critical[DownToShow] = std::min(critical[DownToShow], index);
    }
    HideItem(index);
    return true;
}

bool ScrollView::CheckAndShowItem(CriticalItemType type) {
    auto& critical = criticalItemIndex;
    const int index = critical[type];
    // At the ends of the list the candidate is clamped and may be an item already shown, hence the
    // second test.
    if (!ShouldItemSeenAtIndex(index) || managedItems[index].item) return false;
    // When 2 comes into sight, UpToShow falls to 1 and UpToHide goes from 3 to 2.
    if (type == UpToShow) {
        critical[UpToShow] = std::max(index - 1, 0);
        critical[UpToHide] = std::min(critical[UpToHide], index);
    } else {
        critical[DownToShow] = std::min(index + 1, m_dataCount - 1);
        critical[DownToHide] = std::max(critical[DownToHide], index);
    }
    // Comes after the indices, because an update from within the callbacks sets them anew and must
    // not be overwritten.
    ShowItem(index);
    return true;
}

}  // namespace horde
