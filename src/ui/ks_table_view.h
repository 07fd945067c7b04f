// A table that can bring a cell to its centre.
#pragma once

#include "engine/widget/table_view.h"

namespace ombrel {

class KSTableView : public TableView {
public:
    static std::shared_ptr<KSTableView> create(TableViewDataSource* dataSource = nullptr, Size size = {});

    bool initWithViewSize(Size size) { return init(size); }

    /// Jumps so that the cell is as near the view's centre as the content allows.
    void scrollToIndex(std::size_t index);
};

} // namespace ombrel
