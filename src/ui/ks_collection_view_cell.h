// One cell of a collection view.
#pragma once

#include <functional>

#include "engine/scene/sprite.h"
#include "ui/press_animation.h"

namespace ombrel {

class KSCollectionViewCell : public Sprite {
public:
    static constexpr int kInvalidIndex = -1;

    static std::shared_ptr<KSCollectionViewCell> create() { return std::make_shared<KSCollectionViewCell>(); }

    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }

    /// The cell leaves the view, and may come back with another index.
    virtual void reset();
    virtual void selected();
    /// `completion` runs when the cell has had its time to spring back, even if it is pressed again meanwhile.
    virtual void unselected(std::function<void()> completion = {});

private:
    PressAnimation pressAnimation;
    int idx = kInvalidIndex;
};

using CollectionCellPtr = std::shared_ptr<KSCollectionViewCell>;

} // namespace ombrel
