/*
 * Drives the scrolling lists, nested panes and the snapping carousel as a player would, with
 * drags, flings and wheel turns, and reads the outcome off the scene. The bind callbacks write an
 * entry's index into its row's name, and InSight and PlaceOf turn names back into indices and
 * places, so the checks rest on what is shown and not on which object shows it. The bound log
 * records the calls themselves, for tests about repeated or missing fills. The lists' viewport
 * spans 200 to 800 on both axes, and the expected world coordinates build on that.
 */
#include <numeric>

#include "support/CanvasFixture.h"
#include "ui/scroll/CustomScrollRect.h"
#include "ui/scroll/ScrollViewEx.h"
#include "ui/scroll/ScrollViewExtras.h"
#include "ui/scroll/UIInfiniteTable.h"

namespace horde {
namespace {

using Indices = std::vector<int>;

// Both ends are included. Range(0, -1) has size 0 and gives the empty list that a test of zero
// items relies on; a last any lower would make the size negative.
Indices Range(int first, int last) {
    Indices run(last - first + 1);
    std::iota(run.begin(), run.end(), first);
    return run;
}

/// The viewport is 600 by 600. Each row is named after the entry that it shows.
class ListFixture : public CanvasFixture {
protected:
    /// What the player sees, by the rows' places on the screen.
    Indices InSight() const {
        Indices seen;
        for (const Node* row : scroll->Content().GetNode().Children()) {
            // The activity check comes first because a table's hidden template is also a child of
            // the content, and std::stoi would throw on its name.
            if (!row->ActiveSelf() || !RectOf(*row).WorldRect().Overlaps(scroll->Viewport().WorldRect())) continue;
            seen.push_back(std::stoi(row->Name()));
        }
        std::ranges::sort(seen);
        return seen;
    }

    Rect PlaceOf(int index) const { return RectOf(scroll->Content().GetNode().Get(std::to_string(index))).WorldRect(); }

    ScrollRect* scroll = nullptr;
    Indices bound;  // in the order of the calls
};

class RecyclingList : public ListFixture {
protected:
    UIInfiniteTable& Make() {
        scroll = &ShowWith<ScrollRect>(R"({"extends": "ScrollPane", "children": {"content": {
            "components": {"UIInfiniteTable": {"mLayout": "Vertical", "mItemTemplate": "row"}},
            "children": {"row": {"active": false, "components": {"RectTransform": {"size": [200, 100]}}}}}}})");
        return *scroll->GetNode().FindInChildren<UIInfiniteTable>();
    }

    void Fill(int count) {
        const auto bind = [this](Node& row, int index, int) {
            row.SetName(std::to_string(index));
            bound.push_back(index);
        };
        // The first callback counts rows that are made, the second logs each binding, so a reused
        // row adds to bound but not to rowsMade.
        list.InitList([this](Node&) { ++rowsMade; }, bind, count);
    }

    UIInfiniteTable& list = Make();
    int rowsMade = 0;
};

// Rows are 100 high. After 250 units the viewport covers 250 to 850 of the content, which cuts
// rows 2 and 8 and so takes seven rows. That number must still hold after the jump to the bottom
// and the fling beyond it.
TEST_F(RecyclingList, TenThousandEntriesNeedOnlyAScreenfulOfRows) {
    Fill(10'000);
    EXPECT_EQ(InSight(), Range(0, 5));
    Drag(middle, {0, 250});
    EXPECT_EQ(InSight(), Range(2, 8));

    scroll->SetNormalizedPosition(0, ScrollRect::Y);
    Fling(middle, {0, 200});
    RunFor(1);
    EXPECT_EQ(InSight(), Range(9994, 9999));
    EXPECT_EQ(rowsMade, 7);
    // Entry 50 is far out of sight by now and the lookup answers 0, so a 0 alone does not prove
    // that an entry is shown.
    EXPECT_EQ(list.GetItemChildIndexByIndex(50), 0);
}

TEST_F(RecyclingList, EmptySingleAndShrinkingListsShowWhatThereIs) {
    Fill(0);
    Drag(middle, {0, 100});
    EXPECT_EQ(rowsMade, 0);
    Fill(1);
    RunFor(1);
    EXPECT_EQ(InSight(), Indices{0});

    list.SetTableDataCount(100);
    EXPECT_EQ(PlaceOf(0).max.y, 800);
    // Goes to the end of the 100 entries first, so that the cut to 3 comes while the rows in sight
    // show entries that are about to vanish.
    scroll->SetNormalizedPosition(0, ScrollRect::Y);
    Step();
    list.SetResetData(3);
    RunFor(1);
    EXPECT_EQ(InSight(), Range(0, 2));
    list.SetResetData(0);
    EXPECT_EQ(InSight(), Indices());
}

TEST_F(RecyclingList, ColumnsAreCentredAndARefreshReusesTheRowsInReverse) {
    list.mColumns = 2;
    list.mSpcaing = {20, 10};
    Fill(25);
    // 25 entries in two columns make 13 lines: 13 * 100 plus 12 gaps of 10 is 1420.
    EXPECT_EQ(scroll->Content().Size(), Vector2(600, 1420));
    // Two columns and their gap take 420 of 600, which leaves 90 on each side. Entry 3 is second
    // in the second line: its left is 200 + 90 + 220 = 510, its bottom 800 - 110 - 100 = 590.
    EXPECT_EQ(PlaceOf(3), Rect::FromSize({510, 590}, {200, 100}));

    const int firstRowWas = list.GetItemChildIndexByIndex(0);
    bound.clear();
    list.RefreshData();
    // A line starts every 110 units, so six lines are in sight and a seventh is kept ready, 14
    // rows in all. Entries are bound in ascending order, but the rows are taken from the other
    // end.
    EXPECT_EQ(bound, Range(0, 13));
    EXPECT_EQ(list.GetItemChildIndexByIndex(13), firstRowWas);
    EXPECT_EQ(rowsMade, 14);
}

TEST_F(RecyclingList, ASidewaysListStartsAfterItsMargin) {
    // The fixture's list refers to a table inside this pane, so neither list nor Fill may be used
    // from here on.
    scroll->GetNode().DestroyNow();
    scroll = &ShowWith<ScrollRect>(R"({"extends": "ScrollPane",
        "components": {"ScrollRect": {"horizontal": true, "vertical": false}},
        "children": {"content": {
            "components": {"RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5]},
                           "UIInfiniteTable": {"mItemTemplate": "row", "mTopSpcaing": 50}},
            "children": {"row": {"active": false, "components": {"RectTransform": {"size": [200, 100]}}}}}}})");
    const auto bind = [](Node& row, int index, int) { row.SetName(std::to_string(index)); };
    scroll->GetNode().FindInChildren<UIInfiniteTable>()->InitList({}, bind, 50);
    EXPECT_EQ(PlaceOf(0), Rect::FromSize({250, 450}, {200, 100}));
    // Entry i starts at 50 + 200 * i. With the viewport over 300 to 900, entry 0 ends at 250 and
    // is gone, while entry 4 starts at 850 and just shows.
    Drag(middle, {-300, 0});
    EXPECT_EQ(InSight(), Range(1, 4));
}

TEST_F(RecyclingList, ADelayedBuildWaitsAFrameAndRepositionAppliesTheStoredCount) {
    list.SetBDelayFrame(true);
    Fill(2);
    EXPECT_TRUE(bound.empty());
    Step();
    EXPECT_EQ(InSight(), Range(0, 1));

    list.mTempDataCount = 4;
    // Builds at once from the stored count, even though the frame delay is still switched on.
    list.Reposition();
    EXPECT_EQ(InSight(), Range(0, 3));
}

TEST_F(RecyclingList, AnAnimatedBuildBindsNoEntryTwiceWhenTheCountChanges) {
    list.mIsAnimation = true;
    bool loaded = false;
    list.onLoadEnd = [&] { loaded = true; };
    Fill(20);
    EXPECT_EQ(bound, Indices{0});
    Step();
    // Changes the count in the middle of the build. A build that started over, or two side by
    // side, would log an entry twice; the time after the end signal is there to catch late
    // bindings.
    list.SetTableDataCount(30);
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    RunFor(0.2f);
    EXPECT_EQ(bound, Range(0, 6));
}

class ScrollViews : public ListFixture {
protected:
    // The view reads the number of items through a callback, so a test changes count first and
    // then asks for an update. The template has no size of its own; defaultItemSize supplies it
    // until a test sets a size function.
    ScrollView& Make(std::string_view className, int items, std::string_view layout = "Vertical") {
        auto& view = ShowWith<ScrollView>(fmt::format(R"({{"extends": "ScrollPane",
            "components": {{"ScrollRect": {{"class": "{}", "layoutType": "{}", "itemTemplate": "row",
                                          "defaultItemSize": [200, 100]}}}},
            "children": {{"row": {{"active": false, "components": {{"RectTransform": {{}}}}}},
                         "content": {{"components": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [0, 1]}}}}}}}}}})",
                                                      className, layout));
        scroll = &view;
        count = items;
        view.SetItemCountFunc([this] { return count; });
        view.SetUpdateFunc([this](int index, RectTransform& item) {
            EXPECT_LT(index, count);
            item.GetNode().SetName(std::to_string(index));
            bound.push_back(index);
        });
        view.UpdateData();
        return view;
    }

    // Items in use are children of the content and spare ones lie under POOL, so the sum covers
    // both.
    int ItemObjects() const {
        return scroll->Content().GetNode().ChildCount() + scroll->GetNode().Get("POOL").ChildCount();
    }

    int count = 0;
};

TEST_F(ScrollViews, EachLayoutPlacesItsItemsAndSizesTheContent) {
    struct Case {
        const char* layout;
        int count;
        Vector2 lastTopLeft;
        Vector2 contentSize;
    };
    for (const Case& each : {Case{"Vertical", 3, {0, -200}, {0, 300}},
                             {"Horizontal", 3, {400, 0}, {600, 0}},
                             {"HorizontalThenVertical", 4, {0, -100}, {600, 200}},
                             {"HorizontalThenVertical", 6, {400, -100}, {600, 200}},
                             {"VerticalThenHorizontal", 7, {200, 0}, {400, 600}},
                             {"VerticalThenHorizontal", 6, {0, -500}, {400, 600}}}) {
        SCOPED_TRACE(fmt::format("{} of {}", each.layout, each.count));
        Make("ScrollView", each.count, each.layout);
        const Rect last = PlaceOf(each.count - 1);
        // Taken from the viewport's top left corner, (200, 800), so y falls from item to item
        // downwards.
        EXPECT_EQ(Vector2(last.min.x - 200, last.max.y - 800), each.lastTopLeft);
        EXPECT_EQ(scroll->Content().Size(), each.contentSize);
    }
}

TEST_F(ScrollViews, AnIncrementalUpdateMeasuresOnlyWhatChanged) {
    ScrollView& view = Make("ScrollView", 3);
    Indices measured;
    view.SetItemSizeFunc([&](int index) {
        measured.push_back(index);
        return Vector2(200, std::array{100, 50, 80, 10}.at(index));
    });
    view.UpdateData();
    EXPECT_EQ(view.GetItemLocalRect(2).max.y, -150);
    EXPECT_EQ(view.Content().Size().y, 230);

    count = 4;
    view.UpdateDataIncrementally();
    count = 2;
    view.UpdateDataIncrementally();
    // The full update measures 0, 1 and 2, growing to four adds only 3, and shrinking to two
    // measures the new last entry, 1, once more.
    EXPECT_EQ(measured, (Indices{0, 1, 2, 3, 1}));
    EXPECT_EQ(view.Content().Size().y, 150);
    EXPECT_EQ(InSight(), Range(0, 1));
    EXPECT_EQ(view.GetItemLocalRect(2), Rect());
}

TEST_F(ScrollViews, TenThousandItemsScrollAndJumpWithAScreenfulOfObjects) {
    ScrollView& view = Make("ScrollView", 10'000);
    Drag(middle, {0, 250});
    EXPECT_EQ(InSight(), Range(2, 8));
    EXPECT_FALSE(view.ShouldItemFullySeenAtIndex(2));
    EXPECT_TRUE(view.ShouldItemFullySeenAtIndex(3));

    MoveMouse(middle);
    TurnWheel(-50);  // 4000 units in one move
    // 250 + 4000 = 4250 puts entry 42 on top; ten steps back, at 80 units each, give 3450 and
    // entry 34.
    EXPECT_EQ(InSight(), Range(42, 48));
    TurnWheel(10);
    EXPECT_EQ(InSight(), Range(34, 40));
    Drag(middle, {0, -200});
    EXPECT_EQ(InSight(), Range(32, 38));

    view.ScrollTo(20'000);
    RunFor(1);
    EXPECT_EQ(InSight(), Range(9994, 9999));
    EXPECT_EQ(ItemObjects(), 7);
}

TEST_F(ScrollViews, EmptyShortAndShrinkingListsStayInPlace) {
    ScrollView& view = Make("ScrollView", 100);
    // ScrollTo(80) is within the list only in the first round, when the count is still 100. Later
    // rounds start from a list that the drag at the end of the loop has pulled off its place.
    for (const int items : {6, 1, 0, 3}) {  // six fill the viewport exactly
        view.ScrollTo(80);
        count = items;
        view.UpdateData();
        RunFor(1);
        EXPECT_EQ(InSight(), Range(0, items - 1));
        view.ScrollTo(items);
        EXPECT_EQ(view.Content().AnchoredPosition(), Vector2());
        Drag(middle, {0, 100});
    }
}

TEST_F(ScrollViews, DeferredUpdatesMergeAndSurviveBeingHidden) {
    ScrollView& view = Make("ScrollView", 1);
    view.UpdateData(false);
    // The first request is still waiting when the view is hidden. It must not leave a mark that
    // makes the view ignore the requests that follow.
    view.GetNode().SetActive(false);
    view.GetNode().SetActive(true);
    bound.clear();
    view.UpdateData(false);
    view.UpdateDataIncrementally(false);
    EXPECT_EQ(bound, Indices());
    Step(3);
    EXPECT_EQ(bound, Indices{0});
}

TEST_F(ScrollViews, TheOwnerMaySupplyTheObjectsAndUpdateFromInsideAFill) {
    ScrollView& view = Make("ScrollView", 0);
    int lent = 0;
    view.SetItemGetAndRecycleFunc(
        [&](int) -> RectTransform& {
            ++lent;
            return Node::Create("own").Add<RectTransform>();
        },
        [&](RectTransform& item) {
            --lent;
            item.GetNode().DestroyNow();
        });
    view.SetUpdateFunc([&](int index, RectTransform&) {
        // Entry 3 cuts the list to two and updates from within the running fill. The outer fill
        // has to stop at that, or it would go on to entries that are gone and keep their objects.
        if (index != 3) return;
        count = 2;
        view.UpdateData();
    });
    count = 10;
    view.UpdateData();
    EXPECT_EQ(lent, 2);
    EXPECT_EQ(view.Content().GetNode().ChildCount(), 2);
}

TEST_F(ScrollViews, APagedViewSlidesItsPageWithoutAJump) {
    ScrollView& view = Make("ScrollViewEx", 200);
    // The content is as long as one page of 50 entries, not as the whole list of 200.
    EXPECT_EQ(view.Content().Size().y, 5000);
    // Drags move three rows and wheel turns one, and entry first must land on the upper edge each
    // time, also when the page slides and the content is shifted to match. An error of one row
    // would show as 100 units, while the tolerance only takes up rounding.
    for (int first = 3; first < 90; first += 3) {
        Drag({500, 300}, {0, 300});
        ASSERT_NEAR(PlaceOf(first).max.y, 800, 0.1f) << first;
    }
    MoveMouse(middle);
    for (int first = 86; first >= 0; --first) {
        TurnWheel(1.25f);  // one row
        ASSERT_NEAR(PlaceOf(first).max.y, 800, 0.1f) << first;
    }
}

TEST_F(ScrollViews, APagedViewCentresItsPageOnAJumpAndFollowsAShrinkingList) {
    ScrollView& view = Make("ScrollViewEx", 200);
    view.ScrollTo(120);
    // The page starts half its length before the target, at 120 - 25 = 95, so the target is 25
    // rows into the content.
    EXPECT_NEAR(view.Content().AnchoredPosition().y, (120 - 95) * 100, 0.01f);
    EXPECT_NEAR(PlaceOf(120).max.y, 800, 0.01f);

    count = 60;
    view.UpdateData();
    // With 60 entries the last page starts at 10. The content keeps its offset of 25 rows, which
    // brings entry 35 to the top.
    EXPECT_NEAR(PlaceOf(35).max.y, 800, 0.01f);
    count = 0;
    view.ScrollTo(5);
    RunFor(1);
    EXPECT_EQ(InSight(), Indices());
}

TEST_F(ScrollViews, ANestedViewHandsCrosswiseDragsToTheOuterOne) {
    Node& outer = Show(R"({"extends": "ScrollPane", "components": {"ScrollRect": {"class": "CustomScrollRect"}},
        "children": {"content": {"components": {"RectTransform": {"size": [600, 1000]}}, "children": {"inner": {
            "extends": "ScrollPane",
            "components": {"ScrollRect": {"class": "CustomScrollRect", "horizontal": true, "vertical": false}},
            "children": {"content": {"components": {"RectTransform": {"size": [2000, 600]}}}}}}}}})");
    // Mostly vertical, so the sideways inner view leaves it to the outer one, which moves by 100.
    // The next drag is mostly sideways and moves the inner view alone.
    Drag(middle, {-60, 100});
    Drag(middle, {-200, 100});
    EXPECT_EQ(RectOf(outer.Get("content")).AnchoredPosition(), Vector2(0, 100));
    EXPECT_EQ(RectOf(outer.Get("content/inner/content")).AnchoredPosition(), Vector2(-200, 0));
}

/// Cards of 200 by 200 in a viewport 800 wide.
class Carousel : public CanvasFixture {
protected:
    Carousel() {
        extras.OnSelectGridChanged = [this](int index) { selections.push_back(index); };
        extras.OnScrollEndDrag = [this](int index) { arrivals.push_back(index); };
    }

    // Adds to the cards that are already there and runs Init again, so a second call makes the
    // carousel longer.
    void AddCards(int cards) {
        for (int i = 0; i < cards; ++i) Node::Create("card", &content).Add<RectTransform>().SetSize({200, 200});
        extras.Init();
        Step();
    }

    ScrollViewExtras& extras = ShowWith<ScrollViewExtras>(R"({"extends": "ScrollPane",
        "components": {"RectTransform": {"size": [800, 200]}, "ScrollRect": {"horizontal": true, "vertical": false},
                       "ScrollViewExtras": {"isSnap": true, "isScale": true}},
        "children": {"content": {"components": {
            "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [0, 200]}}}}})");
    Node& content = extras.GetNode().Get("content");
    Indices selections;
    Indices arrivals;
};

TEST_F(Carousel, CardsShrinkAboutTheirSlotsWithDistance) {
    extras.gridSpace = 0;
    AddCards(5);
    // Five cards take 1000, and 300 more at each end let the first and last card reach the middle
    // of the viewport.
    EXPECT_EQ(RectOf(content).Size().x, 1600);
    for (int i = 0; const float scale : {1.0f, 0.75f, 0.5f}) {
        EXPECT_EQ(content.Child(i).LocalScale().x, scale);
        EXPECT_EQ(RectOf(content.Child(i)).WorldRect().Center(), middle + Vector2(200 * i, 0));
        ++i;
    }
}

TEST_F(Carousel, AFlingSnapsOnlyOnceItIsSlowAndReportsItsArrivalOnce) {
    AddCards(9);
    Fling(middle, {-150, 0});
    Step();
    EXPECT_LT(extras.GetNode().GetComponent<ScrollRect>().velocity.x, -500);
    RunFor(3);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_GT(arrivals[0], 1);
    EXPECT_EQ(selections, Range(1, arrivals[0]));
    // A card of 200 and the default gap of 20 make a slot of 220.
    EXPECT_EQ(RectOf(content).AnchoredPosition().x, -220 * arrivals[0]);
}

TEST_F(Carousel, ItsOwnerMayCutASnapShortWithOrWithoutAReport) {
    AddCards(5);
    // This is 80 units from card 1, at -220, and 140 from card 2, so both snaps head for card 1.
    RectOf(content).SetAnchoredPosition({-300, 0});
    for (const bool reported : {false, true}) {
        extras.StartSnap();
        Step(2);
        // BreakSnap stops without a report and EndSnap with one. The EndSnap after the loop finds
        // no snap running and must add nothing.
        reported ? extras.EndSnap() : extras.BreakSnap();
        const float stoppedAt = RectOf(content).AnchoredPosition().x;
        RunFor(1);
        EXPECT_EQ(RectOf(content).AnchoredPosition().x, stoppedAt);
    }
    extras.EndSnap();
    EXPECT_EQ(arrivals, Indices{1});
}

TEST_F(Carousel, InitCopesWithNoCardsAndWithBeingRunAgain) {
    AddCards(0);
    Drag(middle, {-100, 0});
    AddCards(2);
    Drag(middle, {-200, 0});
    RunFor(1);
    AddCards(3);
    // Starts far to the right so that the whole path stays inside the viewport. Init has put the
    // content back to its start, so -640 is nearest to card 3 at -660; counted on from -220 it
    // would be card 4.
    Drag({800, 500}, {-640, 0});
    RunFor(1);
    EXPECT_EQ(arrivals, (Indices{1, 3}));
    EXPECT_EQ(RectOf(content.Child(3)).WorldRect().Center(), middle);

    for (Node* card : content.Children()) card->SetActive(false);
    extras.StartSnap();
    RunFor(1);
    EXPECT_EQ(arrivals.size(), 2u);
}

}  // namespace
}  // namespace horde
