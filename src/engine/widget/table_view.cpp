// A scrolling column that asks a data source for its cells and holds only those in view.
#include "engine/widget/table_view.h"

#include <algorithm>

namespace ombrel {

// Keeps nodes only for the cells that meet the visible part, and works out the rest from sizes and
// running depths. Reloading gathers those numbers from the data source; after that each
// ContainerMoved event leads to showVisibleCells. Cells that leave go to a free list, from which
// the source can take them again.
void TableView::reloadData() {
    // An empty range, so every shown cell is recycled before its index changes meaning.
    recycleCellsOutside(0, 0);
    cellSizes.clear();
    cellDepths.clear();
    const std::size_t count = dataSource ? dataSource->numberOfCellsInTableView(*this) : 0;
    float depth = 0;
    for (std::size_t index = 0; index < count; ++index) {
        depth += cellSizes.emplace_back(dataSource->tableCellSizeForIndex(*this, index)).height;
        cellDepths.push_back(depth);
    }
    setInnerContainerSize({0, depth});
    // Needed even after the resize, which reports nothing if the container stays where it was.
    showVisibleCells();
}

NodePtr TableView::cellAtIndex(std::size_t index) const {
    const auto found = shownCells.find(index);
    return found != shownCells.end() ? found->second : nullptr;
}

NodePtr TableView::dequeueCell() {
    if (freeCells.empty())
        return nullptr;
    NodePtr cell = std::move(freeCells.back());
    freeCells.pop_back();
    return cell;
}

Rect TableView::getCellRect(std::size_t index) const {
    return {{0, getInnerContainerSize().height - cellDepths[index]}, cellSizes[index]};
}

void TableView::onScrollEvent(Event event) {
    if (event == Event::ContainerMoved)
        showVisibleCells();
}

void TableView::showVisibleCells() {
    if (!dataSource)
        return;
    const auto indexAt = [this](float y) {
        // Finds the first cell whose lower edge is at or below y. For heights 40, 60 and 50 the
        // depths are 40, 100 and 150, so a depth of 70 gives cell 1.
        const auto cell = std::ranges::lower_bound(cellDepths, getInnerContainerSize().height - y);
        return static_cast<std::size_t>(cell - cellDepths.begin());
    };
    const Rect visible = getVisibleRect();
    const std::size_t first = indexAt(visible.maxY());
    // The search yields the count when y lies below the last cell, hence the limit.
    const std::size_t end = std::min(indexAt(visible.minY()) + 1, getCellCount());
    // Done first, so the source can reuse the departing cells for the arriving ones.
    recycleCellsOutside(first, end);

    for (std::size_t index = first; index < end; ++index) {
        if (shownCells.contains(index))
            continue;
        if (const NodePtr cell = dataSource->tableCellAtIndex(*this, index)) {
            cell->setAnchorPoint({});
            cell->setPosition(getCellRect(index).origin);
            getInnerContainer().addChild(cell);
            shownCells.emplace(index, cell);
        }
    }
}

void TableView::recycleCellsOutside(std::size_t first, std::size_t end) {
    for (auto entry = shownCells.begin(); entry != shownCells.end();) {
        if (const auto& [index, cell] = *entry; index >= first && index < end) {
            ++entry;
        } else {
            freeCells.push_back(cell);
            cell->removeFromParent();
            entry = shownCells.erase(entry);
        }
    }
}

} // namespace ombrel
