// Sound steps, and the ways in which the kit puts actions together.
#include <map>
#include <utility>

#include "actions/custom_action_manager.h"
#include "actions/names.h"
#include "core/common.h"
#include "core/touch_blocker.h"

namespace ombrel {

// Turns sound names into actions and combines actions for several targets, with a sound or with a
// delayed callback. An empty name gives null, while a show type that stays silent gives an action
// that does nothing, so a caller still receives a step for a named sound.
ActionPtr CustomActionManager::createSoundAction(const std::string& name, ShowType showType) {
    if (name.empty())
        return nullptr;
    const bool audible = showType == ShowType::Play || showType == ShowType::Answer || showType == ShowType::Hint;
    return audible ? Common::createSoundAction(name) : act::call({});
}

ActionPtr CustomActionManager::useItemSoundAction() {
    return createSoundAction(kUseItemSound);
}

ActionPtr CustomActionManager::correctSoundAction() {
    return createSoundAction(kCorrectSound);
}

// Names outside the table get the plain extension: "kappa" gives "kyuu.mp3", but "ombrel" gives
// "ombrel.mp3".
std::string CustomActionManager::getCharaVoiceName(const std::string& name) {
    static const std::map<std::string, std::string> voices{
        {"pig", "pig.mp3"}, {"monkey", "monkey.mp3"}, {"kappa", "kyuu.mp3"}, {"bear", "bear_1_short.mp3"}};
    const auto found = voices.find(name);
    return found != voices.end() ? found->second : name + ".mp3";
}

ActionPtr CustomActionManager::getActionWithTargets(const Pictures& targets, const ActionPtr& action) {
    ActionList members;
    for (const auto& target : targets)
        members.push_back(act::on(target, action));
    // An empty target list gives null rather than an empty spawn, the same sign for "no step" that
    // the sound actions use.
    return members.empty() ? nullptr : act::spawn(std::move(members));
}

ActionPtr CustomActionManager::getActionsWithSound(const ActionPtr& action, const std::string& sound) {
    return act::spawn({action, createSoundAction(sound)});
}

void CustomActionManager::delayAndCallBack(Node& node, float delay, bool unblocked, std::function<void()> callback) {
    // The callback runs only when the end is reported as finished, and an empty one is skipped.
    const CompletionCallback finish = [callback = std::move(callback)](bool finished) {
        if (finished && callback)
            callback();
    };
    // The wrapping happens before the delay starts, so whatever `blockTouchesUntil` sets up covers
    // the whole wait. With `unblocked` the plain callback is used.
    const auto done = unblocked ? finish : blockTouchesUntil(finish);
    node.runAction(act::sequence({act::delay(delay), act::call([done] { done(true); })}));
}

} // namespace ombrel
