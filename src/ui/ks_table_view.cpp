// A table that can bring a cell to its centre.
#include "ui/ks_table_view.h"

namespace ombrel {

std::shared_ptr<KSTableView> KSTableView::create(TableViewDataSource* dataSource, Size size) {
    auto table = makeWith<KSTableView>(&KSTableView::initWithViewSize, size);
    if (table) {
        table->setDataSource(dataSource);
        table->reloadData();
    }
    return table;
}

void KSTableView::scrollToIndex(std::size_t index) {
    if (index < getCellCount())
        setInnerContainerPosition({0, getContentSize().height / 2 - getCellRect(index).center().y});
}

} // namespace ombrel
