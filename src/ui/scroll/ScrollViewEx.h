/// A ScrollView over a very long list, of which it lays out only one page. The page slides by half its size when the
/// player comes near either of its ends.
#pragma once

#include "ui/scroll/ScrollView.h"

namespace horde {

class ScrollViewEx final : public ScrollView {
public:
    int pageSize() const { return m_pageSize; }

    /// The callbacks get indices into the whole list; the hook that supplies objects gets them into the page.
    void SetUpdateFunc(UpdateFunc func) override;
    void SetItemSizeFunc(ItemSizeFunc func) override;
    void SetItemCountFunc(ItemCountFunc func) override;

    HORDE_MORE_FIELDS(ScrollView, m_pageSize)

private:
    void OnCreate() override;
    void OnUpdate() override;
    void InternalScrollTo(int index) override;

    int RealCount() const;
    int CountPage();
    int ClampOffset(int offset, int realCount) const;
    void OnValueChanged();
    /// The item at `anchor` in the present page stays where it is on the screen.
    void TurnPage(int step, int anchor);

    int m_pageSize = 50;
    int startOffset = 0;
    UpdateFunc realUpdateFunc;
    ItemSizeFunc realItemSizeFunc;
    ItemCountFunc realItemCountFunc;
    bool canNextPage = false;  // one turn for each press
    bool reloadFlag = false;
};

}  // namespace horde
