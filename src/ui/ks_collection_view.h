// A scrolling grid of tappable cells, of which only those in view exist.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/widget/scroll_view.h"
#include "ui/ks_collection_view_cell.h"

namespace ombrel {

class KSCollectionView;

struct CollectionLayout {
    /// The gap above every row, and below the last.
    float verticalSpacing = 0;
    /// The gap to the left of every column.
    float horizontalSpacing = 0;
    /// The most cells in a row; with 0, rows break only at the view's width.
    int columnCount = 0;
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfCellsInCollectionView(KSCollectionView& view) = 0;
    virtual Size collectionCellSizeForIndex(KSCollectionView& view, int index) = 0;
    /// A new cell, or one from `dequeueCell`.
    virtual CollectionCellPtr collectionCellAtIndex(KSCollectionView& view, int index) = 0;
    /// For the source's own use; the view asks for each cell's size.
    virtual Size cellSizeForCollectionView(KSCollectionView& /*view*/) { return {}; }
    virtual Size headerSizeForCollectionView(KSCollectionView& /*view*/, int /*row*/) { return {}; }
    /// What to show above the row, given a transparent sprite of the header's size.
    virtual std::shared_ptr<Sprite> collectionHeaderAtIndex(KSCollectionView& /*view*/, std::shared_ptr<Sprite> blank,
                                                            int /*row*/) {
        return blank;
    }
};

class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;

    /// A tap, reported when the cell has sprung back and before it is unhighlighted.
    virtual void collectionCellTouched(KSCollectionView& view, KSCollectionViewCell& cell) = 0;
    virtual void collectionCellHighlight(KSCollectionView& /*view*/, KSCollectionViewCell& /*cell*/) {}
    virtual void collectionCellUnhighlight(KSCollectionView& /*view*/, KSCollectionViewCell& /*cell*/) {}
    /// The cells in view have been brought up to date.
    virtual void scrollViewDidScroll(KSCollectionView& /*view*/) {}
};

/// Owns neither its data source nor its delegate.
class KSCollectionView : public ScrollView {
public:
    static std::shared_ptr<KSCollectionView> create(CollectionLayout layout, CollectionViewDataSource& dataSource,
                                                    Size size) {
        return makeWith<KSCollectionView>(&KSCollectionView::initWithLayout, layout, dataSource, size);
    }

    ~KSCollectionView() override;

    bool initWithLayout(CollectionLayout collectionLayout, CollectionViewDataSource& source, Size size);

    void setDelegate(CollectionViewDelegate* value) { delegate = value; }
    /// Takes effect at the next `reloadData`.
    void setCollectionLayout(CollectionLayout value) { layout = value; }
    /// Drops every cell and header, lays the grid out again and asks for the cells in view.
    void reloadData();
    /// Asks for that cell again.
    void updateCellAtIndex(int index);

    /// The cell that left the view longest ago, or null.
    CollectionCellPtr dequeueCell();
    /// Null unless the cell is in view.
    CollectionCellPtr cellAtIndex(int index) const;
    /// In the inner container's space; empty for an index without a cell.
    Rect rectFromIndex(int index) const;
    /// The cell at a point of the inner container, or the invalid index.
    int indexFromOffset(Vec2 point) const;
    bool isContainTouchPoint(Vec2 world) const { return containsWorldPoint(world); }

    /// Jumps so that the cell comes near the top.
    void scrollToIndex(int index);
    /// Tints the content, to show how far it reaches.
    void setDebugColor(Color3 tint);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onScrollEvent(Event event) override;

private:
    struct Row;

    int getCellCount() const { return static_cast<int>(cellRects.size()); }
    std::vector<Row> breakIntoRows();
    void updateCellPositions();
    void addHeader(const Row& row, float y);
    void refreshVisibleCells();
    void setIndexForCell(int index, KSCollectionViewCell& cell) const;
    void addCellIfNecessary(const CollectionCellPtr& cell);
    void moveCellOutOfSight(int index);
    /// Lets the touched cell spring back, and then tells the delegate.
    void unselectedAction(bool tapped);
    void forceTouchCancelled() { unselectedAction(false); }

    CollectionLayout layout;
    CollectionViewDataSource* dataSource = nullptr;
    CollectionViewDelegate* delegate = nullptr;
    std::vector<Rect> cellRects;
    std::map<int, CollectionCellPtr> usedCells;
    std::deque<CollectionCellPtr> freeCells;
    std::vector<NodePtr> headers;
    CollectionCellPtr touchedCell;
    Vec2 scrollStart;
};

} // namespace ombrel
