// A scrolling grid of tappable cells, of which only those in view exist.
#include "ui/ks_collection_view.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "ui/tap_slop.h"

namespace ombrel {

// Turns the sizes given by the data source into one rectangle per cell, and keeps in usedCells, by
// index, the cells whose rectangles meet the visible area. reloadData breaks the cells into rows,
// places them and fills the view; each move of the container then runs refreshVisibleCells again.
// Cells that leave go to freeCells, where the data source can fetch them with dequeueCell. A touch
// holds one cell in touchedCell until it is released or cancelled, and unselectedAction then
// reports the outcome to the delegate.
struct KSCollectionView::Row {
    int number = 0;
    Size header;
    std::vector<Size> cells;

    /// From the row above to this one's lower edge. The first cell decides, and a row of no height gets no gap either.
    float getAdvance(float spacing) const {
        // cells is never empty here, since breakIntoRows adds a cell as soon as it opens a row. A
        // header of 20, a first cell of 50 and a spacing of 10 make 80.
        const float height = header.height + cells.front().height;
        return height > 0 ? spacing + height : 0;
    }
};

KSCollectionView::~KSCollectionView() {
    OMBREL_LOG("コレクションビューを解放します。");
}

bool KSCollectionView::initWithLayout(CollectionLayout collectionLayout, CollectionViewDataSource& source, Size size) {
    if (!init(size))
        return false;
    // The source is kept as a bare pointer and must outlive its use by the view. Both fields have
    // to be set before reloadData reads them.
    layout = collectionLayout;
    dataSource = &source;
    reloadData();
    return true;
}

// Layout.

void KSCollectionView::reloadData() {
    // The old cells go before the layout changes, because their indexes belong to the old
    // rectangles. Each call erases its entry, which ends the loop.
    while (!usedCells.empty())
        moveCellOutOfSight(usedCells.begin()->first);
    for (const auto& header : std::exchange(headers, {}))
        header->removeFromParent();
    updateCellPositions();
    refreshVisibleCells();
}

std::vector<KSCollectionView::Row> KSCollectionView::breakIntoRows() {
    std::vector<Row> rows;
    int number = 0;
    float x = 0;
    const int count = dataSource->numberOfCellsInCollectionView(*this);
    for (int index = 0; index < count; ++index) {
        const Size cell = dataSource->collectionCellSizeForIndex(*this, index);
        const int column = rows.empty() ? 0 : static_cast<int>(rows.back().cells.size());
        // A columnCount of 0 never counts as full, because column is 0 only before the first row
        // exists.
        const bool rowIsFull = column > 0 && column == layout.columnCount;
        // x is where the row would end with this cell in it. In a view 100 wide, with a spacing of
        // 10 and cells of 30, it runs 40, 80, 120, so the third cell opens a new row and x starts
        // again at 40.
        x += layout.horizontalSpacing + cell.width;
        OMBREL_LOG("カラム%d", rowIsFull ? 0 : column);
        OMBREL_LOG("改行されています%f::%f", getContentSize().width, x);
        const bool breaks = rowIsFull || x > getContentSize().width;
        if (breaks) {
            if (!rowIsFull) {
                OMBREL_LOG("画面外にセルがあるので、改行されている");
                OMBREL_LOG("カラムを改行します%d", 0);
            }
            ++number;
            x = layout.horizontalSpacing + cell.width;
        }
        if (breaks || index == 0)
            rows.push_back({number, dataSource->headerSizeForCollectionView(*this, number)});
        rows.back().cells.push_back(cell);
    }
    return rows;
}

void KSCollectionView::updateCellPositions() {
    cellRects.clear();
    const std::vector<Row> rows = breakIntoRows();
    if (rows.empty())
        return;
    // y grows upwards, so the total height is needed before the first row can be placed. Two rows
    // of 50 without headers and a spacing of 10 give 10 + 60 + 60 = 130, and lower edges at 70 and
    // 10.
    float height = layout.verticalSpacing;
    for (const Row& row : rows)
        height += row.getAdvance(layout.verticalSpacing);
    setInnerContainerSize({getContentSize().width, height});

    // Read back from the container, so that the rows hang from its top even if it took another
    // size than the one asked for.
    float bottom = getInnerContainerSize().height;
    for (const Row& row : rows) {
        // Uses bottom while it is still the lower edge of the row above, so this has to come
        // before the advance.
        addHeader(row, bottom - layout.verticalSpacing - row.header.height / 2);
        bottom -= row.getAdvance(layout.verticalSpacing);
        for (float column = 0; const Size& cell : row.cells) {
            // Worked out from this cell's own width, so columns line up when the cells of a row
            // are equally wide: 30 with a spacing of 10 gives 10, 50, 90.
            const float x = layout.horizontalSpacing + (cell.width + layout.horizontalSpacing) * column++;
            OMBREL_LOG("セルのポジションは%d:::{%f, %f, %f, %f}", getCellCount(), x, bottom, cell.width, cell.height);
            cellRects.push_back({{x, bottom}, cell});
        }
    }
}

void KSCollectionView::addHeader(const Row& row, float y) {
    if (row.header.width <= 0 || row.header.height <= 0)
        return;
    const auto blank = Sprite::createRectangle(row.header);
    blank->setOpacity(0);
    // The source may return null to show nothing; the row keeps the header's height all the same.
    if (const auto header = dataSource->collectionHeaderAtIndex(*this, blank, row.number)) {
        header->setPosition(getContentSize().width / 2, y);
        getInnerContainer().addChild(header);
        headers.push_back(header);
    }
}

Rect KSCollectionView::rectFromIndex(int index) const {
    return index >= 0 && index < getCellCount() ? cellRects[index] : Rect();
}

int KSCollectionView::indexFromOffset(Vec2 point) const {
    const auto found = std::ranges::find_if(cellRects, [point](const Rect& rect) { return rect.contains(point); });
    return found != cellRects.end() ? static_cast<int>(found - cellRects.begin()) : KSCollectionViewCell::kInvalidIndex;
}

void KSCollectionView::scrollToIndex(int index) {
    const Rect rect = rectFromIndex(index);
    // Leaves a gap of the spacing plus half a cell above the cell. With its upper edge at 500, a
    // height of 50 and a spacing of 10, top is 535, and a view of 300 puts the container at -235.
    const float top = rect.maxY() + layout.verticalSpacing + rect.size.height / 2;
    setInnerContainerPosition({0, getContentSize().height - top});
}

void KSCollectionView::setDebugColor(Color3 tint) {
    OMBREL_LOG("コレクションビューに色をつけます");
    const auto veil = Sprite::createRectangle(getInnerContainerSize(), tint);
    veil->setPosition(getInnerContainerSize().center());
    veil->setOpacity(155);
    getInnerContainer().addChild(veil);
}

// The cells in view.

void KSCollectionView::refreshVisibleCells() {
    if (cellRects.empty())
        return;
    const auto isInView = [visible = getVisibleRect()](const Rect& rect) { return rect.intersects(visible); };
    // Takes the cells in view as one unbroken run of indexes. If none is in view, first and end
    // both equal the cell count, and the loops below remove every used cell.
    const auto run = std::ranges::find_if(cellRects, isInView);
    const auto first = static_cast<int>(run - cellRects.begin());
    const auto end = static_cast<int>(std::find_if_not(run, cellRects.end(), isInView) - cellRects.begin());

    // The map is sorted by index, so trimming both ends is enough. It happens before new cells are
    // requested, so that those just freed can be reused.
    while (!usedCells.empty() && usedCells.begin()->first < first)
        moveCellOutOfSight(usedCells.begin()->first);
    while (!usedCells.empty() && usedCells.rbegin()->first >= end)
        moveCellOutOfSight(usedCells.rbegin()->first);
    for (int index = first; index < end; ++index)
        if (!usedCells.contains(index))
            updateCellAtIndex(index);
    if (delegate)
        delegate->scrollViewDidScroll(*this);
}

void KSCollectionView::updateCellAtIndex(int index) {
    if (index < 0 || index >= getCellCount())
        return;
    // The old cell must leave first: it can then be dequeued again, and emplace would not replace
    // an entry that is still there.
    moveCellOutOfSight(index);
    const CollectionCellPtr cell = dataSource->collectionCellAtIndex(*this, index);
    if (!cell)
        return;
    // Must precede addCellIfNecessary, which files the cell under the index it carries.
    setIndexForCell(index, *cell);
    addCellIfNecessary(cell);
}

void KSCollectionView::setIndexForCell(int index, KSCollectionViewCell& cell) const {
    cell.setPosition(rectFromIndex(index).center());
    cell.setIdx(index);
}

void KSCollectionView::addCellIfNecessary(const CollectionCellPtr& cell) {
    if (cell->getParent() != &getInnerContainer())
        getInnerContainer().addChild(cell);
    usedCells.emplace(cell->getIdx(), cell);
}

void KSCollectionView::moveCellOutOfSight(int index) {
    // A copy of the pointer, which keeps the cell alive after the map entry is erased.
    const CollectionCellPtr cell = cellAtIndex(index);
    if (!cell)
        return;
    if (cell == touchedCell) // its next owner must not inherit the tap
        touchedCell = nullptr;
    usedCells.erase(index);
    freeCells.push_back(cell);
    cell->reset();
    cell->removeFromParent();
}

CollectionCellPtr KSCollectionView::dequeueCell() {
    if (freeCells.empty())
        return nullptr;
    CollectionCellPtr cell = std::move(freeCells.front());
    freeCells.pop_front();
    return cell;
}

CollectionCellPtr KSCollectionView::cellAtIndex(int index) const {
    const auto found = usedCells.find(index);
    return found != usedCells.end() ? found->second : nullptr;
}

// Touches.

bool KSCollectionView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !isContainTouchPoint(touch.location))
        return false;
    // A new touch cancels the press that an earlier one still holds, as only one cell is tracked.
    if (touchedCell)
        forceTouchCancelled();
    if (!ScrollView::onTouchBegan(touch))
        return false;

    // Null when the touch falls in a gap between cells; the touch is still accepted and can
    // scroll.
    touchedCell = cellAtIndex(indexFromOffset(getInnerContainer().convertToNodeSpace(touch.location)));
    if (const CollectionCellPtr cell = touchedCell) {
        cell->selected();
        if (delegate)
            delegate->collectionCellHighlight(*this, *cell);
    }
    return true;
}

void KSCollectionView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (!isContainTouchPoint(touch.location))
        forceTouchCancelled();
}

void KSCollectionView::onTouchEnded(const Touch& touch) {
    // Settled before the base class ends the touch, so that a scroll event raised there would find
    // no press left to cancel.
    unselectedAction(isVisible() && isContainTouchPoint(touch.location));
    ScrollView::onTouchEnded(touch);
}

void KSCollectionView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    forceTouchCancelled();
}

void KSCollectionView::onScrollEvent(Event event) {
    if (event == Event::ScrollingBegan)
        scrollStart = getInnerContainerPosition();
    else if (event == Event::ContainerMoved)
        refreshVisibleCells();
    else if (event == Event::Scrolling && exceedsTapSlop(scrollStart, getInnerContainerPosition()))
        forceTouchCancelled();
}

void KSCollectionView::unselectedAction(bool tapped) {
    // Emptied at once, so a further release or cancel of the same press does nothing.
    const CollectionCellPtr released = std::exchange(touchedCell, nullptr);
    if (!released)
        return;
    // Runs after the cell's release delay, and reads the delegate only then. The cell is captured
    // by reference, since a shared pointer inside the cell's own action would make the cell hold
    // itself.
    released->unselected([this, tapped, &cell = *released] {
        if (tapped && delegate)
            delegate->collectionCellTouched(*this, cell);
        // Checked again, because the call above may have changed the delegate.
        if (delegate)
            delegate->collectionCellUnhighlight(*this, cell);
    });
}

} // namespace ombrel
