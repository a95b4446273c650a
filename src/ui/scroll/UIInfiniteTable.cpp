/*
 * Shows a long list through a window of lines that starts at the first visible one. The scroll
 * position gives the line, the line gives the range of entries, and rows that fall out of the
 * range are parked in a queue from which new entries take theirs. A change of the count resizes
 * the content, and a routine makes the first rows; from then on scrolling and RefreshData drive
 * Refresh. The owner's callbacks may call back into the table, so rows and callbacks are copied
 * before they are used.
 */
#include "ui/scroll/UIInfiniteTable.h"

#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace horde {
namespace {

constexpr float secondsBetweenAnimatedRows = 0.005f;

}  // namespace

HORDE_COMPONENT(UIInfiniteTable);

void UIInfiniteTable::Init() {
    if (!mScrollRect) {
        const Node& viewport = Require(GetNode().Parent(), "viewport");
        mItemSize = Require(mItemTemplate.Get(), "mItemTemplate").GetComponent<RectTransform>().Size();
        mScrollTrans = &viewport.GetComponent<RectTransform>();
        mContentTrans = &GetNode().GetComponent<RectTransform>();
        mScrollRect = viewport.FindComponent<ScrollRect>();
        if (mScrollRect) {
            mScrollRect->onValueChanged.Clear();
            mScrollRect->onValueChanged.Add([this](Vector2 pos) { OnValueChanged(pos); }, Existence());
        }
        InitScrollContentPivot();
    }
    // Measured at each call, also when the components are already known, since the viewport may
    // have another size by then.
    InitMaxLineCount();
}

void UIInfiniteTable::InitScrollContentPivot() {
    // Puts the pivot at the list's start, so that the content's position is the distance scrolled.
    // GetIndexByPanelPos and GetItemPosByIndex both count from there.
    mContentTrans->SetPivot(IsVertical() ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
    mContentTrans->SetAnchoredPosition({});
}

void UIInfiniteTable::InitMaxLineCount() {
    const Vector2 view = mScrollTrans->Size();
    // The extra line covers the case where the first and the last visible line are both cut off. A
    // view of 450 with rows of 100 gives 5 + 1 = 6. Spacing is left out of the division.
    mMaxLineCount = CeilToInt(IsVertical() ? view.y / mItemSize.y : view.x / mItemSize.x) + 1;
    // Rows without a height are counted as if they were square.
    if (IsVertical() && mMaxLineCount <= 0) mMaxLineCount = CeilToInt(view.y / mItemSize.x) + 3;
}

void UIInfiniteTable::InitList(RowCreated getItemComponent, RowBound reposition, int count) {
    // Has to come first, because the content size is worked out from the viewport and the row size
    // found here.
    Init();
    onGetItemComponent = std::move(getItemComponent);
    onReposition = std::move(reposition);
    SetResetData(count);
}

void UIInfiniteTable::SetTableDataCount(int count) {
    if (std::exchange(mTableDataCount, count) == count) return;
    UpdateScrollContentSize();
    if (!mIsInitEnd) StartRoutine(OnDelayCreateItem());
}

void UIInfiniteTable::SetResetData(int count) {
    // Going through 0 makes the count change even when the new one equals the old, since
    // SetTableDataCount ignores an equal count.
    SetTableDataCount(0);
    SetTableDataCount(count);
    RefreshData();
}

void UIInfiniteTable::Reposition() {
    SetTableDataCount(mTempDataCount);
    RefreshData();
}

void UIInfiniteTable::UpdateScrollContentSize() {
    const auto axis = IsVertical() ? ScrollRect::Y : ScrollRect::X;
    const float lines = std::ceil(static_cast<float>(mTableDataCount) / static_cast<float>(Columns()));
    Vector2 size = mScrollTrans->Size();
    // Ten entries in 3 columns make 4 lines; with rows of 100 and a spacing of 10 that is 3 * 10 +
    // 4 * 100 = 430, before the top spacing and the added length.
    size[axis] = std::ceil(mSpcaing[axis] * (lines - 1) + mItemSize[axis] * lines) + mTopSpcaing + mAddLength;
    mContentTrans->SetSizeDelta(size);
    // A row that is not anchored to the list's start has moved with its anchor.
    for (const UIInfiniteTableItem& row : mItemList) row.OnShow(GetItemPosByIndex(row.mDataIndex));
}

Task UIInfiniteTable::OnDelayCreateItem() {
    if (bDelayFrame) co_await NextFrame();
    if (mIsAnimation) {
        mCurLineIndex = 0;
        // Each change of the count starts a build of its own, so another may have been here first.
        for (int index = 0; !mIsInitEnd && index < WindowEnd(mCurLineIndex); ++index) {
            if (FindRow(index)) continue;
            CreateItemByIndex(index);
            co_await Seconds(secondsBetweenAnimatedRows);
        }
    }
    // Set before the rows are bound below, so that an owner's callback can already use
    // RefreshData.
    mIsInitEnd = true;
    if (!mIsAnimation) Refresh();
    if (const Callback loaded = onLoadEnd) loaded();
}

void UIInfiniteTable::RefreshData() {
    if (!mIsInitEnd) return;
    mCurLineIndex = -1;
    // An unbound row lies outside every window, so Refresh parks them all and binds them anew.
    // They are parked from the back, so an entry may come back on a different row object.
    for (UIInfiniteTableItem& row : mItemList) row.mDataIndex = UIInfiniteTableItem::unbound;
    Refresh();
}

void UIInfiniteTable::RebindRows() {
    const RowBound bind = onReposition;
    for (size_t i = 0; bind && i < mItemList.size(); ++i) {
        const UIInfiniteTableItem row = mItemList[i];
        bind(*row.mObj, row.mDataIndex, row.mChildIndex);
    }
}

void UIInfiniteTable::OnValueChanged(Vector2) {
    if (mIsInitEnd) Refresh();
}

void UIInfiniteTable::Refresh() {
    const int line = GetIndexByPanelPos();
    if (line < 0 || line == mCurLineIndex) return;
    mCurLineIndex = line;

    const int64_t first = int64_t{Columns()} * line;
    // Backwards, so that erasing a row does not shift those still to be looked at. Parking comes
    // before creating, or new rows would be cloned while old ones lie idle.
    for (auto i = std::ssize(mItemList) - 1; i >= 0; --i) {
        const UIInfiniteTableItem row = mItemList[i];
        if (row.mDataIndex >= first && row.mDataIndex < WindowEnd(line)) continue;
        row.OnHide();
        mItemList.erase(mItemList.begin() + i);
        mUnusedItemQueue.push_back(row);
    }
    // The owner's callback may change the count, or refresh the list at another line.
    for (int64_t index = first; line == mCurLineIndex && index < WindowEnd(line); ++index) {
        if (!FindRow(static_cast<int>(index))) CreateItemByIndex(static_cast<int>(index));
    }
}

void UIInfiniteTable::CreateItemByIndex(int dataIndex) {
    UIInfiniteTableItem row = TakeRow();
    row.mDataIndex = dataIndex;
    row.OnShow(GetItemPosByIndex(dataIndex));
    // Listed before it is bound, so that a callback asking for this entry finds its row and a
    // nested refresh does not make a second one.
    mItemList.push_back(row);
    if (const RowBound bind = onReposition) bind(*row.mObj, dataIndex, row.mChildIndex);
}

UIInfiniteTableItem UIInfiniteTable::TakeRow() {
    if (mUnusedItemQueue.empty()) {
        // The number stays with the row object through all its later entries, so the owner can use
        // it as a key for what it keeps about the row.
        const UIInfiniteTableItem row{.mObj = &AddChild(&GetNode(), *mItemTemplate), .mChildIndex = childCount++};
        if (const RowCreated created = onGetItemComponent) created(*row.mObj);
        return row;
    }
    const UIInfiniteTableItem row = mUnusedItemQueue.front();
    mUnusedItemQueue.pop_front();
    return row;
}

Node& UIInfiniteTable::AddChild(Node* parent, const Node& rowTemplate) {
    Node& row = Clone(rowTemplate, parent);
    if (parent) row.SetLocalScale(1);
    return row;
}

// The pointer leads into mItemList and holds only until that list changes.
const UIInfiniteTableItem* UIInfiniteTable::FindRow(int dataIndex) const {
    const auto row = std::ranges::find(mItemList, dataIndex, &UIInfiniteTableItem::mDataIndex);
    return row == mItemList.end() ? nullptr : &*row;
}

int UIInfiniteTable::GetItemChildIndexByIndex(int index) const {
    const UIInfiniteTableItem* row = FindRow(index);
    return row ? row->mChildIndex : 0;
}

Vector3 UIInfiniteTable::GetItemPosByIndex(int dataIndex) const {
    const int wholeLine = dataIndex / Columns();
    const auto line = static_cast<float>(wholeLine);
    const auto column = static_cast<float>(dataIndex % Columns());
    const float fromMiddle = column - static_cast<float>(Columns() - 1) * 0.5f;
    const Vector2 pitch = mItemSize + mSpcaing;
    if (!IsVertical()) return {mTopSpcaing + pitch.x * line + mItemSize.x * 0.5f, -pitch.y * fromMiddle, 0};

    // The position set is that of the row's pivot, so a pivot off the middle has to be allowed
    // for. With the pivot at the top edge a row of 50 goes up by 25.
    const float pivotShift = (mItemTemplate->GetComponent<RectTransform>().Pivot().y - 0.5f) * mItemSize.y;
    return {pitch.x * fromMiddle, -(mTopSpcaing + pitch.y * line + mItemSize.y * 0.5f) + pivotShift, 0};
}

int UIInfiniteTable::GetIndexByPanelPos() const {
    const Vector2 position = mContentTrans->AnchoredPosition();
    const Vector2 pitch = mItemSize + mSpcaing;
    const float scrolled = IsVertical() ? position.y : -std::min(position.x, 0.0f);
    return FloorToInt(std::max(scrolled - mTopSpcaing, 0.0f) / (IsVertical() ? pitch.y : pitch.x));
}

int UIInfiniteTable::Columns() const {
    // The count is a divisor for both the lines and the positions.
    if (mColumns < 1) Fail("{}: mColumns must be at least 1", Describe());
    return mColumns;
}

int UIInfiniteTable::WindowEnd(int line) const {
    // Widened before multiplying, so that a large line number cannot overflow. Near the list's end
    // the count cuts the window short.
    const int64_t end = Columns() * (int64_t{line} + mMaxLineCount);
    return static_cast<int>(Clamp<int64_t>(end, 0, mTableDataCount));
}

}  // namespace horde
