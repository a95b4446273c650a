/// A long list of equal rows that keeps only a screenful of row objects, and binds them to other entries as it scrolls.
/// It sits on the content of a ScrollRect, whose node is its parent, and owns that ScrollRect's `onValueChanged`.
#pragma once

#include <deque>

#include "engine/core/FieldRanges.h"
#include "engine/scene/Node.h"

namespace horde {

class RectTransform;
class ScrollRect;

struct UIInfiniteTableItem {
    static constexpr int unbound = -1;

    void OnShow(Vector3 pos) const { mObj->SetLocalPosition(pos); }
    /// Parks the row far out of sight. It stays active.
    void OnHide() const { mObj->SetLocalPosition(Vector3(10000)); }

    Handle<Node> mObj;
    int mChildIndex = 0;  // the row's number in the order of creation
    int mDataIndex = unbound;
};

class UIInfiniteTable final : public Component {
public:
    enum class Layout { Horizontal, Vertical };
    using RowCreated = std::function<void(Node& row)>;
    using RowBound = std::function<void(Node& row, int dataIndex, int childIndex)>;

    void Init();
    void InitList(RowCreated getItemComponent, RowBound reposition, int count);

    int TableDataCount() const { return mTableDataCount; }
    /// Resizes the content at once, and starts the first build. Later counts reach the rows at the next refresh.
    void SetTableDataCount(int count);
    void SetResetData(int count);
    /// Applies `mTempDataCount`.
    void Reposition();

    /// Binds every row again. Does nothing before the first build has finished.
    void RefreshData();
    /// The same, but each row keeps its entry, and so its place under the pointer.
    void RebindRows();
    void SetRefreshData(int /*listDataCount*/) { RefreshData(); }
    /// Brings the rows up to date when the first visible line has changed.
    void Refresh();
    void OnValueChanged(Vector2 /*pos*/);

    /// 0 also when no row shows that entry.
    int GetItemChildIndexByIndex(int index) const;
    Vector3 GetItemPosByIndex(int dataIndex) const;
    /// The first visible line.
    int GetIndexByPanelPos() const;

    /// The first build waits one frame.
    bool BDelayFrame() const { return bDelayFrame; }
    void SetBDelayFrame(bool value) { bDelayFrame = value; }

    static Node& AddChild(Node* parent, const Node& rowTemplate);

    /// Once for each new row, before it is first bound.
    RowCreated onGetItemComponent;
    RowBound onReposition;
    Callback onLoadEnd;

    Layout mLayout = Layout::Horizontal;
    int mColumns = 1;
    Vector2 mSpcaing;
    float mTopSpcaing = 0;
    float mAddLength = 0;
    Handle<Node> mItemTemplate;
    Vector2 mItemSize;
    /// The first screen of rows appears one by one.
    bool mIsAnimation = false;
    int mTempDataCount = 0;

    HORDE_MORE_FIELDS(Component, mLayout, mColumns, mSpcaing, mTopSpcaing, mAddLength, mItemTemplate, mIsAnimation,
                      mTempDataCount)
    HORDE_RANGES(HORDE_RANGE(mColumns, Bound{1, "the fewest that a list can lay its rows in"}))

private:
    void OnCreate() override { Init(); }

    void InitScrollContentPivot();
    void InitMaxLineCount();
    void UpdateScrollContentSize();
    Task OnDelayCreateItem();
    void CreateItemByIndex(int dataIndex);
    UIInfiniteTableItem TakeRow();
    const UIInfiniteTableItem* FindRow(int dataIndex) const;

    bool IsVertical() const { return mLayout == Layout::Vertical; }
    int Columns() const;
    /// One past the last entry that has a row while the list stands at `line`.
    int WindowEnd(int line) const;

    Handle<ScrollRect> mScrollRect;
    Handle<RectTransform> mScrollTrans;
    Handle<RectTransform> mContentTrans;
    int mMaxLineCount = 1;
    int mCurLineIndex = -1;  // -1 forces the next refresh
    int mTableDataCount = 0;
    std::vector<UIInfiniteTableItem> mItemList;
    std::deque<UIInfiniteTableItem> mUnusedItemQueue;
    bool mIsInitEnd = false;
    bool bDelayFrame = false;
    int childCount = 0;
};

HORDE_ENUM_NAMES(UIInfiniteTable::Layout, Horizontal, Vertical)

}  // namespace horde
