// The hooks' defaults and the builders that views are drawn with.
#include "actions/custom_action_manager.h"

#include "core/common.h"
#include "engine/action/actions.h"

namespace ombrel {

// Gives the touch hooks a default that reports success at once, so a title without a script does
// not leave its caller waiting, and holds the sound and bounce builders.
void CustomActionManager::touchAction(const std::string& /*key*/, Node& /*view*/, const CompletionCallback& done) {
    if (done)
        done(true);
}

void CustomActionManager::itemAction(const std::string& /*key*/, PopUpLayer& /*closeUp*/,
                                     const CompletionCallback& done) {
    if (done)
        done(true);
}

ActionPtr CustomActionManager::createSoundAction(const std::string& name, ShowType showType) {
    const bool audible = showType == ShowType::Play || showType == ShowType::Answer || showType == ShowType::Hint;
    // A silent show type gets an empty call, not null, so callers still have a step to run.
    return audible ? Common::createSoundAction(name) : act::call({});
}

ActionPtr CustomActionManager::createBounceAction(const NodePtr& picture, float time, float amount) {
    constexpr float kRate = 1.5f;
    // Read when the action is built, so build it while the picture is at rest. From scale 1 with
    // an amount of 0.1 it goes to 1.1 by 0.95, then to 0.95 by 1.05, and back to 1.
    const float base = picture ? picture->getScale() : 1;
    const float squeezed = base * (1 - amount / 2);
    return act::on(picture, act::sequence({
                                act::easeIn(act::scaleTo(time, base * (1 + amount), squeezed), kRate),
                                act::easeOut(act::scaleTo(time, squeezed, base * (1 + amount / 2)), kRate),
                                act::scaleTo(time / 2, base),
                            }));
}

} // namespace ombrel
