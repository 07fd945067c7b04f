// The builder's instance, its touch blocker and its way to the stage actions.
#include "supplements/supplements_manager.h"

#include "actions/base_action_manager.h"
#include "core/touch_blocker.h"
#include "engine/base/immortal.h"

namespace ombrel {

// Gives access to the one shared builder and passes its stage actions on to the one action
// manager, so callers need neither the concrete manager nor the touch blocker's source.
SupplementsManager& SupplementsManager::getInstance() {
    return immortal<SupplementsManager>();
}

CustomActionManager& SupplementsManager::getCustomActionManager() {
    return BaseActionManager::getInstance();
}

void SupplementsManager::customBackAction(Node& view, int back, const std::string& key, ShowType showType) {
    // Both overloads run for each show type, the one without it first, so an action handled in
    // both takes effect twice.
    getCustomActionManager().backAction(key, back, view);
    getCustomActionManager().backAction(key, back, view, showType);
}

void SupplementsManager::customTouchAction(Node& view, const std::string& key, const CompletionCallback& callback) {
    getCustomActionManager().touchAction(key, view, callback);
}

std::shared_ptr<Layer> SupplementsManager::createDisableLayer() {
    return createTouchBlocker();
}

} // namespace ombrel
