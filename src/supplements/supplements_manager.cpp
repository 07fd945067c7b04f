// The builder's instance, its touch blocker and its way to the stage actions.
#include "supplements/supplements_manager.h"

#include <utility>

#include "actions/base_action_manager.h"
#include "core/touch_blocker.h"
#include "engine/action/actions.h"
#include "engine/base/immortal.h"
#include "engine/scene/director.h"
#include "sprites/part_support.h"

namespace ombrel {

SupplementsManager& SupplementsManager::getInstance() {
    return immortal<SupplementsManager>();
}

CustomActionManager& SupplementsManager::getCustomActionManager() {
    return BaseActionManager::getInstance();
}

void SupplementsManager::customBackAction(Node& view, int back, const std::string& key, ShowType showType) {
    getCustomActionManager().backAction(key, back, view);
    getCustomActionManager().backAction(key, back, view, showType);
}

void SupplementsManager::customTouchAction(Node& view, const std::string& key, const CompletionCallback& callback) {
    getCustomActionManager().touchAction(key, view, callback);
}

std::shared_ptr<Layer> SupplementsManager::createDisableLayer() {
    return createTouchBlocker();
}

void SupplementsManager::runBlocked(const ActionPtr& action, std::function<void()> done) {
    const auto& scene = Director::getInstance().getRunningScene();
    if (!scene)
        return report(done);
    // The blocker runs the action itself. A view can be rebuilt or closed half-way, and would take the last step along.
    const auto blocker = createDisableLayer();
    const auto finish = [done = std::move(done)](Node& self) {
        self.removeFromParent();
        report(done);
    };
    blocker->runAction(act::sequence({action, act::withTarget(finish)}));
    scene->addChild(blocker);
}

} // namespace ombrel
