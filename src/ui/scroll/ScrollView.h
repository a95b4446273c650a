/// A scroll view for items of any size that keeps objects only for those in sight. Its owner tells it, through
/// callbacks, how many items there are, how large each is, and how to fill an item's object.
#pragma once

#include "engine/ui/ScrollRect.h"
#include "framework/SimpleObjPool.h"

namespace horde {

enum class ItemLayoutType {
    Vertical = 1,
    Horizontal = 2,
    VerticalThenHorizontal = 4,  // columns, which scroll sideways
    HorizontalThenVertical = 5,  // rows, which scroll up and down
};
HORDE_ENUM_NAMES(ItemLayoutType, Vertical, Horizontal, VerticalThenHorizontal, HorizontalThenVertical)

class ScrollView : public ScrollRect {
public:
    using UpdateFunc = std::function<void(int index, RectTransform& item)>;
    using ItemSizeFunc = std::function<Vector2(int index)>;
    using ItemCountFunc = std::function<int()>;
    using ItemGetFunc = std::function<RectTransform&(int index)>;
    using ItemRecycleFunc = std::function<void(RectTransform& item)>;

    /// The bit of a layout that marks vertical scrolling.
    static constexpr int flagScrollDirection = 1;

    virtual void SetUpdateFunc(UpdateFunc func) { updateFunc = std::move(func); }
    virtual void SetItemSizeFunc(ItemSizeFunc func) { itemSizeFunc = std::move(func); }
    virtual void SetItemCountFunc(ItemCountFunc func) { itemCountFunc = std::move(func); }
    /// Replaces the view's own pool. Ignored unless both are given.
    void SetItemGetAndRecycleFunc(ItemGetFunc getFunc, ItemRecycleFunc recycleFunc);

    /// Measures and fills everything again: now, or once in the next frame however often it is asked.
    void UpdateData(bool immediately = true);
    /// The same, but only items that came or went are measured.
    void UpdateDataIncrementally(bool immediately = true);

    /// Brings the item to the start of the viewport. The last ones overshoot, and spring back.
    void ScrollTo(int index);
    void SetContentAnchoredPos(Vector2 position);
    void SetNormalizedPosition(float value, Axis axis) override;

    /// From the content's top left corner, y up. All zeros for an index that there is no item for.
    Rect GetItemLocalRect(int index);
    bool ShouldItemSeenAtIndex(int index);
    /// Along the direction of scrolling.
    bool ShouldItemFullySeenAtIndex(int index);
    bool IsRectContains(const Rect& outer, const Rect& inner, bool bothDimensions = false) const;

    int poolSize = 32;
    Vector2 defaultItemSize;
    /// Placed by its lower left corner.
    Handle<RectTransform> itemTemplate;
    /// The direction of scrolling is fixed by the first update.
    ItemLayoutType layoutType = ItemLayoutType::Vertical;

    HORDE_MORE_FIELDS(ScrollRect, poolSize, defaultItemSize, itemTemplate, layoutType)

protected:
    /// The first and last item in sight, and the candidates just outside them.
    enum CriticalItemType { UpToHide, DownToHide, UpToShow, DownToShow };

    void SetContentAnchoredPosition(Vector2 position) override;
    virtual void InternalScrollTo(int index);

    Axis ScrollAxis() const { return EnumValue(layoutType) & flagScrollDirection ? Y : X; }
    void InvalidateLayoutFrom(int index);

    std::array<int, 4> criticalItemIndex{};

private:
    struct ScrollItemWithRect {
        Handle<RectTransform> item;
        Rect rect;
        bool rectDirty = true;
    };

    void OnDestroy() override;

    void InitScrollView();
    void InitPool();
    void UpdateRefRect();
    void RequestUpdate(bool immediately);
    Task DelayUpdateData();
    void InternalUpdateData();

    // Layout
    bool HasItem(int index) const { return index >= 0 && index < m_dataCount; }
    Vector2 GetItemSize(int index) const;
    void EnsureItemRect(int index);
    /// From an item's top left corner to the next one's.
    Vector2 MovePos(Vector2 position, Vector2 size) const;
    void FitContent(const Rect& lastItem);
    Rect ViewRect() const;
    static Vector2 GetLeftTop(const Rect& rect) { return {rect.min.x, rect.max.y}; }
    static Rect CreateWithLeftTopAndSize(Vector2 leftTop, Vector2 size);

    // Item objects
    RectTransform& GetNewItem(int index);
    void RecycleOldItem(RectTransform& item);
    void ShowItem(int index);
    void HideItem(int index);
    void ResetCriticalItems();
    void UpdateCriticalItems();
    bool CheckAndHideItem(CriticalItemType type);
    bool CheckAndShowItem(CriticalItemType type);

    UpdateFunc updateFunc;
    ItemSizeFunc itemSizeFunc;
    ItemCountFunc itemCountFunc;
    ItemGetFunc itemGetFunc;
    ItemRecycleFunc itemRecycleFunc;

    int m_dataCount = 0;
    int shownCount = 0;
    std::vector<ScrollItemWithRect> managedItems;  // never shrinks; callbacks may grow it, so it is walked by index
    Rect refRect;                                  // the viewport in the content's space, before any scrolling
    std::optional<SimpleObjPool<Handle<RectTransform>>> itemPool;  // none until the set-up
    RoutineHandle pendingUpdate;
    bool willMeasureAll = false;
};

}  // namespace horde
