// One cell of a collection view.
#include "ui/ks_collection_view_cell.h"

#include "engine/action/actions.h"

namespace ombrel {
namespace {

// Forwards presses to a PressAnimation and runs the release callback after that animation's
// duration; reset drops the index and snaps the animation back, so the cell can be reused.
constexpr float kPressScale = 0.95f;

} // namespace

void KSCollectionViewCell::reset() {
    idx = kInvalidIndex;
    pressAnimation.snapBack(*this);
}

void KSCollectionViewCell::selected() {
    pressAnimation.press(*this, kPressScale);
}

void KSCollectionViewCell::unselected(std::function<void()> completion) {
    pressAnimation.release(*this);
    runAction(act::sequence({act::delay(PressAnimation::kDuration), act::call(std::move(completion))}));
}

} // namespace ombrel
