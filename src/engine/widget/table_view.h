// A scrolling column that asks a data source for its cells and holds only those in view.
#pragma once

#include <map>
#include <vector>

#include "engine/widget/scroll_view.h"

namespace ombrel {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual std::size_t numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, std::size_t index) = 0;
    /// A new node or one from `dequeueCell`. The table places it by its lower-left corner.
    virtual NodePtr tableCellAtIndex(TableView& table, std::size_t index) = 0;
};

/// Cell 0 is on top.
class TableView : public ScrollView {
public:
    /// The data source is not owned, and may be null. Takes effect at the next `reloadData`.
    void setDataSource(TableViewDataSource* source) { dataSource = source; }
    void reloadData();

    /// Null unless the cell is in view.
    NodePtr cellAtIndex(std::size_t index) const;
    /// A cell that has left the view, or null.
    NodePtr dequeueCell();

protected:
    void onScrollEvent(Event event) override;

    std::size_t getCellCount() const { return cellSizes.size(); }
    /// In the inner container's space, for an index below the count.
    Rect getCellRect(std::size_t index) const;

private:
    void showVisibleCells();
    void recycleCellsOutside(std::size_t first, std::size_t end);

    TableViewDataSource* dataSource = nullptr;
    std::vector<Size> cellSizes;
    /// How far each cell's lower edge lies below the top of the content.
    std::vector<float> cellDepths;
    std::map<std::size_t, NodePtr> shownCells;
    std::vector<NodePtr> freeCells;
};

} // namespace ombrel
