// Taps and scrolls in the scroll-aware menu, the collection view, the list and the table.
#include "ui/ks_collection_view.h"
#include "ui/ks_list_view.h"
#include "ui/ks_table_view.h"
#include "ui/menu_for_scroll.h"
#include "ui/menu_item_scale.h"
#include "ui/ui_test.h"

namespace ombrel {
namespace {

// Helpers shared by the scrolling tests. A button's tap is written down as a note, and takeNotes
// returns the notes and clears them, so each check sees what happened since the one before.
class ScrollingTest : public UiTest {
protected:
    /// Touches, moves, and lifts without a flick.
    void pull(Vec2 start, Vec2 offset) {
        // The pause before the lift leaves the finger without speed, so the view does not coast
        // on. The one after it gives delayed reactions time to run before the notes are read.
        Finger finger(start);
        finger.moveBy(offset);
        wait(0.2);
        finger.lift();
        wait(0.2);
    }
    MenuItemPtr createButton(Size size) {
        auto button = MenuItemScale::create(Sprite::createRectangle(size), nullptr, noting("button"));
        // A button stands by its centre, so this makes it cover the menu from (0, 0) to its size.
        button->setPosition(size.center());
        return button;
    }
};

TEST_F(ScrollingTest, MenuTakesTapsInsideItsViewUntilTheViewScrolls) {
    const auto view = add(ScrollView::create({200, 100}, ScrollView::Direction::Horizontal));
    view->setInnerContainerSize({1000, 100});
    auto menu = MenuForScroll::create({createButton({400, 100})});
    menu->setScrollView(*view);
    view->getInnerContainer().addChild(menu);

    // A move of 20 still counts as a tap, while 21 makes it a scroll and the button stays silent.
    pull({100, 50}, {-20, 0});
    EXPECT_EQ(takeNotes(), "button");
    pull({100, 50}, {-21, 0});
    // The button reaches to about x = 359 by now, so it lies under this point, but the view ends
    // at 200: what is scrolled out of sight takes no taps.
    tap({250, 50});
    EXPECT_EQ(takeNotes(), "");

    // The exchange gives up the test's own reference, so the menu can die once it is removed. The
    // view must go on scrolling without it: -20, -21 and -30 make -71, which also shows that the
    // pull that counted as a tap moved the content.
    std::exchange(menu, nullptr)->removeFromParent();
    pull({100, 50}, {-30, 0});
    EXPECT_EQ(view->getInnerContainerPosition().x, -71);
}

TEST_F(ScrollingTest, ListReportsEachPressAndCancelsButtonsWhenItScrolls) {
    const auto list = add(KSListView::create({200, 300}));
    // A weak pointer, so that the test does not keep the menu alive itself and can see at the end
    // whether the list has let go of it.
    std::weak_ptr<Node> firstMenu;
    for (int row = 0; row < 10; ++row) {
        const auto item = Sprite::createRectangle({200, 100});
        // The button covers the left half of its row. A press at x = 150 reaches the list alone,
        // and one at x = 50 the button as well.
        const auto menu = MenuForScroll::create({createButton({100, 100})});
        item->addChild(menu);
        list->pushBackItem(item);
        // The list has to know the menu to keep its buttons from firing when a press turns into a
        // scroll.
        list->addMenu(menu);
        if (row == 0)
            firstMenu = menu;
    }
    Finger unheard({150, 150}); // a press that no listener heard ends unheard
    list->addEventListener([this](KSListView&, KSListView::EventType type) {
        // The event's value is the index into these names, so they must stay in the order of
        // EventType.
        note(std::array{"pressed", "released", "tapped", "cancelled"}[static_cast<int>(type)]);
    });
    unheard.lift();
    EXPECT_EQ(takeNotes(), "");

    pull({150, 150}, {0, 20});
    EXPECT_EQ(takeNotes(), "pressed, released, tapped");
    pull({50, 150}, {0, 20});
    EXPECT_EQ(takeNotes(), "pressed, released, tapped, button");
    // One unit more than the pulls before turns "tapped" into "cancelled", and the button under x
    // = 50 says nothing.
    pull({50, 50}, {0, 21});
    EXPECT_EQ(takeNotes(), "pressed, released, cancelled");
    // Rows are 100 high and start at the top of 300. The two pulls of 20 can have raised the third
    // row to 40 to 140 at most, so y = 50 falls on index 2 either way.
    EXPECT_EQ(list->getCurSelectedIndex(), 2u);
    Finger cancelled({150, 150});
    // A touch that the system takes away ends like a scroll, and lifting the finger afterwards
    // adds no further notes.
    EventDispatcher::getInstance().cancelTouches();
    cancelled.lift();
    EXPECT_EQ(takeNotes(), "pressed, released, cancelled");

    list->reset();
    tap({50, 150});
    EXPECT_EQ(takeNotes(), "");
    // Neither the items nor the registration by addMenu may hold the menu after a reset.
    EXPECT_TRUE(firstMenu.expired());
}

TEST_F(ScrollingTest, TableCentresACellAndRecyclesTheOthers) {
    struct Source : TableViewDataSource {
        std::size_t numberOfCellsInTableView(TableView&) override { return count; }
        Size tableCellSizeForIndex(TableView&, std::size_t) override { return {200, 50}; }
        NodePtr tableCellAtIndex(TableView& table, std::size_t) override {
            // A cell is made when there is none to reuse, so made counts the cells that ever
            // existed and not the requests.
            const NodePtr cell = table.dequeueCell();
            return cell ? cell : (++made, Sprite::createRectangle({200, 50}));
        }
        std::size_t count = 100;
        int made = 0;
    } source;
    const auto table = add(KSTableView::create(&source, {200, 200}));
    // The view is 200 high with cells of 50. Cell 50 can be centred at 100, but the first and the
    // last cannot: the content stops at its ends, which leaves them at 200 - 25 = 175 and at 25.
    for (const auto& [index, y] : {std::pair{50u, 100}, {0u, 175}, {99u, 25}}) {
        table->scrollToIndex(index);
        EXPECT_THAT(centerOf(*table->cellAtIndex(index)), isAt(100, y));
    }
    EXPECT_FALSE(table->cellAtIndex(50));
    // A centred cell has one whole cell and half of another on either side, so five are in view at
    // once, and the later scrolls have to make do with those.
    EXPECT_LE(source.made, 5);

    // Two cells fill half of the view and hang from its top: cell 0 is at 175 and cell 1 at 125,
    // and there is nothing to scroll.
    source.count = 2;
    table->reloadData();
    table->scrollToIndex(1);
    EXPECT_THAT(centerOf(*table->cellAtIndex(1)), isAt(100, 125));
}

// The fixture is its own data source and delegate. A test sets the count and the sizes before it
// creates or reloads a view, then reads the counters and the notes that the callbacks leave
// behind.
class CollectionTest : public ScrollingTest, public CollectionViewDataSource, public CollectionViewDelegate {
protected:
    int numberOfCellsInCollectionView(KSCollectionView&) override { return count; }
    Size collectionCellSizeForIndex(KSCollectionView&, int index) override {
        // at() throws for an index without a size, so a request beyond the list fails the test
        // instead of reading past its end.
        return sizes.empty() ? Size{100, 50} : sizes.at(index);
    }
    Size headerSizeForCollectionView(KSCollectionView&, int row) override {
        return rowHeaders.empty() ? header : rowHeaders.at(row);
    }
    std::shared_ptr<Sprite> collectionHeaderAtIndex(KSCollectionView&, std::shared_ptr<Sprite> sprite,
                                                    int row) override {
        headerRows.push_back(row);
        return sprite;
    }
    CollectionCellPtr collectionCellAtIndex(KSCollectionView& view, int) override {
        // asked counts every request and made just the new cells; the difference is what was
        // reused.
        ++asked;
        const auto cell = view.dequeueCell();
        return cell ? cell : (++made, KSCollectionViewCell::create());
    }
    void collectionCellHighlight(KSCollectionView&, KSCollectionViewCell&) override { note("down"); }
    void collectionCellUnhighlight(KSCollectionView&, KSCollectionViewCell&) override { note("up"); }
    void collectionCellTouched(KSCollectionView&, KSCollectionViewCell& cell) override {
        note(format("tap %d", cell.getIdx()));
    }
    void scrollViewDidScroll(KSCollectionView&) override { ++refreshed; }

    /// Two columns, with cell 0 around (60, 165).
    std::shared_ptr<KSCollectionView> addGrid() {
        // Gaps of 10 and cells of 100 by 50 put the columns at x = 10 and 120 and the rows 60
        // apart. Cell 3, in the second row and column, is around (170, 105).
        auto view = add(KSCollectionView::create({10, 10, 2}, *this, {400, 200}));
        view->setDelegate(this);
        return view;
    }

    int count = 40;
    int made = 0;
    int asked = 0;
    int refreshed = 0;
    Size header;
    /// By index and by row, when they differ.
    std::vector<Size> sizes;
    std::vector<Size> rowHeaders;
    std::vector<int> headerRows;
};

TEST_F(CollectionTest, BreaksRowsAtTheColumnCountOrTheWidth) {
    count = 3;
    // Zero columns means that the width decides: two cells and three gaps are exactly 230, and
    // three cells need 340. A header of height 20 lowers the first row by 20 and the second by 40.
    // Without a width it takes that height but makes no node; with one, two rows add two nodes to
    // the three cells.
    const struct {
        int columns;
        float width;
        Size header;
        std::vector<Vec2> corners;
        std::size_t nodes;
    } cases[] = {
        {2, 400, {}, {{10, 140}, {120, 140}, {10, 80}}, 3},
        {0, 230, {}, {{10, 140}, {120, 140}, {10, 80}}, 3},
        {0, 400, {}, {{10, 140}, {120, 140}, {230, 140}}, 3},
        {2, 400, {0, 20}, {{10, 120}, {120, 120}, {10, 40}}, 3},
        {2, 400, {80, 20}, {{10, 120}, {120, 120}, {10, 40}}, 5},
    };
    for (const auto& each : cases) {
        header = each.header;
        const auto view = KSCollectionView::create({10, 10, each.columns}, *this, {each.width, 200});
        // Creating the view already loads it, so this second load must replace the nodes and not
        // add to them.
        view->reloadData();
        for (int index = 0; const Vec2 corner : each.corners)
            EXPECT_THAT(view->rectFromIndex(index++).origin, isAt(corner.x, corner.y));
        EXPECT_EQ(view->getInnerContainer().getChildren().size(), each.nodes);
    }

    // A row that breaks at the width starts its running width anew; each header stands over its row.
    count = 5;
    header = {};
    const auto view = KSCollectionView::create({10, 10, 0}, *this, {230, 400});
    // Two cells fit in a row, so cell 4 is in the third, at 400 - 180 = 220.
    EXPECT_THAT(view->rectFromIndex(4).origin, isAt(10, 400 - 3 * 60));
    header = {80, 20};
    view->reloadData();
    std::vector<float> headers;
    for (const auto& child : view->getInnerContainer().getChildren())
        if (!dynamic_cast<const KSCollectionViewCell*>(child.get())) {
            headers.push_back(child->getPosition().y);
            EXPECT_EQ(child->getOpacity(), 0); // the data source draws on it, if it likes
        }
    // Each row now takes 10 + 20 + 50 = 80. Its header stands by its centre right on top of the
    // cells: the first row's cells end at 370, and half of 20 more is 380.
    EXPECT_THAT(headers, testing::ElementsAre(380, 300, 220));
}

// A cell's x comes from its column and its own width; a row's height from its first cell and its own header, which
// stands centred over it.
TEST_F(CollectionTest, RowsTakeTheirHeightFromTheirFirstCellAndTheirOwnHeader) {
    count = 3;
    sizes = {{100, 50}, {70, 80}, {60, 30}};
    rowHeaders = {{80, 20}, {200, 10}};
    const auto view = KSCollectionView::create({10, 10, 2}, *this, {400, 100});
    // Row 0 takes 10 + 20 + 50 and row 1 takes 10 + 10 + 30. With the gap of 10 at the bottom that
    // makes 140; cell 1's height of 80 does not count.
    EXPECT_EQ(view->getInnerContainerSize().height, 140);
    // Cell 1 starts at 10 + (70 + 10) = 90, from its own width and not from cell 0's.
    const std::vector<Rect> rects{{{10, 60}, sizes[0]}, {{90, 60}, sizes[1]}, {{10, 10}, sizes[2]}};
    for (int index = 0; const Rect& rect : rects)
        EXPECT_EQ(view->rectFromIndex(index++), rect);
    std::vector<Vec2> headers;
    for (const auto& child : view->getInnerContainer().getChildren())
        if (!dynamic_cast<const KSCollectionViewCell*>(child.get()))
            headers.push_back(child->getPosition());
    EXPECT_EQ(headers, (std::vector<Vec2>{{200, 120}, {200, 45}}));
    EXPECT_EQ(headerRows, (std::vector<int>{0, 1}));

    // A row with no height takes no gap either.
    sizes = {{100, 50}, {100, 50}, {100, 0}};
    rowHeaders = {};
    // One row of 60 and the bottom gap make 70; a gap for the flat row would make it 80.
    EXPECT_EQ(KSCollectionView::create({10, 10, 2}, *this, {400, 50})->getInnerContainerSize().height, 70);
}

TEST_F(CollectionTest, HoldsOnlyTheCellsInView) {
    const auto view = addGrid();
    view->scrollToIndex(20);
    EXPECT_THAT(centerOf(*view->cellAtIndex(20)), isAt(60, 140));
    EXPECT_FALSE(view->cellAtIndex(0));
    // A reload keeps the place the view was scrolled to.
    view->reloadData();
    EXPECT_THAT(centerOf(*view->cellAtIndex(20)), isAt(60, 140));
    // Four rows of two are at least partly in view, both at the start and here, so eight cells are
    // enough for the scroll and the reload too.
    EXPECT_EQ(made, 8);
    // Cells that stay in view, and indices past the count, are never asked for again.
    const int before = asked;
    // Moving by 5 brings no new row into view and takes none out.
    pull({170, 105}, {0, 5});
    view->updateCellAtIndex(count);
    EXPECT_EQ(asked, before);
    takeNotes();

    EXPECT_GT(refreshed, 0);

    // An empty grid hands its cells back, reset, and tells its delegate nothing.
    refreshed = 0;
    count = 0;
    view->reloadData();
    tap({60, 140});
    EXPECT_TRUE(view->getInnerContainer().getChildren().empty());
    EXPECT_EQ(takeNotes(), "");
    EXPECT_EQ(refreshed, 0);
    // The cells of the emptied grid wait for reuse, and they must not keep an old index.
    const auto freed = view->dequeueCell();
    ASSERT_TRUE(freed);
    EXPECT_EQ(freed->getIdx(), KSCollectionViewCell::kInvalidIndex);
}

TEST_F(CollectionTest, TellsATapFromAScroll) {
    const auto view = addGrid();
    // The limit is 20, as in the menu. A pull sideways by 300 ends at x = 470, outside the grid,
    // and is no tap either. x = 115 falls in the gap between the columns, so no cell is pressed.
    const struct {
        int topCell;
        Vec2 start, offset;
        const char* notes;
    } cases[] = {
        {0, {170, 105}, {0, 15}, "down, tap 3, up"}, {0, {170, 105}, {0, 21}, "down, up"},
        {0, {170, 105}, {300, 0}, "down, up"},       {0, {115, 105}, {}, ""},
        {39, {60, 95}, {0, -21}, "down, up"}, // from the very end, where the content's position is zero
    };
    for (const auto& [topCell, start, offset, notes] : cases) {
        view->scrollToIndex(topCell);
        pull(start, offset);
        EXPECT_EQ(takeNotes(), notes);
    }
}

TEST_F(CollectionTest, QuickTapsAllCountAndASecondFingerCancels) {
    const auto view = addGrid();
    tap({60, 165});
    tap({60, 165});
    wait(0.2);
    // The tap is reported after a delay, so both presses come first; the second must not swallow
    // the first one's tap.
    EXPECT_EQ(takeNotes(), "down, down, tap 0, up, tap 0, up");
    EXPECT_EQ(view->cellAtIndex(0)->getScale(), 1);

    Finger first({60, 165});
    Finger second({170, 165}, 1);
    second.lift();
    first.lift();
    wait(0.2);
    EXPECT_EQ(takeNotes(), "down, up");

    // A finger that leaves the grid lets go of its cell there and then.
    Finger leaving({60, 165});
    // The finger is now at x = 460, past the grid's edge at 400. The notes are taken before the
    // lift, so "up" has to come from the move.
    leaving.moveBy({400, 0});
    wait(0.2);
    EXPECT_EQ(takeNotes(), "down, up");
    leaving.lift();

    // A hidden grid takes no touch, and one that comes leaves a held cell held.
    Finger holding({60, 165});
    view->setVisible(false);
    // This press falls on a hidden grid and must not count as the second finger that cancels a
    // held cell, as it did above.
    Finger({170, 165}, 1).lift();
    wait(0.2);
    EXPECT_EQ(takeNotes(), "down");
    holding.lift();
    wait(0.2);
    // What the held cell's release notes is dropped here, so that the last check covers the new
    // tap alone.
    takeNotes();
    tap({60, 165});
    wait(0.2);
    EXPECT_EQ(takeNotes(), "");
}

TEST_F(CollectionTest, ACellRecycledUnderTheFingerComesBackAtRestAndIsNotTapped) {
    const auto view = addGrid();
    Finger finger({60, 165});
    wait(0.2);
    EXPECT_FLOAT_EQ(view->cellAtIndex(0)->getScale(), 0.95f);
    // The pressed cell goes back for reuse while shrunk to 0.95. The press is forgotten with it:
    // the lift brings neither "tap" nor "up", and the cell shown at index 0 must be at full size
    // again.
    view->reloadData();
    finger.lift();
    wait(0.2);
    EXPECT_EQ(takeNotes(), "down");
    EXPECT_EQ(view->cellAtIndex(0)->getScale(), 1);
}

} // namespace
} // namespace ombrel
