// Speech clouds, their speakers, and the dialogue that is answered by choosing one of two.
#include <utility>

#include "actions/custom_action_manager.h"
#include "actions/names.h"
#include "data/data_manager.h"

namespace ombrel {
namespace {

// Pops speech clouds up and away, makes their speakers bounce, and steps a dialogue with two
// choices. The overloads that take names find or make their pictures on the parent and then pass
// them to the ones that take nodes. Clouds and choices share one pop-up action, and a dialogue
// step closes input before its changes and opens it again at the end.
constexpr float kBounceTime = 0.3f;

// Reuses a cloud that is already there, so repeated calls do not pile up copies. A new one starts
// transparent.
NodePtr findOrMakeCloud(Node& parent, const Pivot& cloud) {
    const auto child = parent.getChildByName(cloud.name);
    return child ? child : Kit::createAnchorSprite(cloud.name, cloud.anchor, parent, kHidden);
}

NodePtr findChoice(const Node& parent, int back, int choice) {
    return parent.getChildByName(supName(back, "choice", choice));
}

/// The title's touch areas ask for this flag. A replay must not change it.
ActionPtr setInputable(bool inputable, ShowType showType) {
    if (showType != ShowType::Play)
        return nullptr;
    return act::call([inputable] { DataManager::sharedManager().setTemporaryFlag("inputable", inputable ? 1 : 0); });
}

} // namespace

ActionPtr CustomActionManager::cloudAction(const NodePtr& cloud, const CloudOptions& options) {
    // The target scale is read now, before the shrink to 0 runs. Build this while the cloud has
    // its resting scale: one built at scale 0 would grow to 0 and stay unseen. With the default
    // options the cloud takes 0.5 seconds to grow, 0.5 to hold and 0.5 to go.
    ActionList steps{
        act::scaleTo(0, 0),
        act::spawn({act::scaleTo(options.time, cloud ? cloud->getScale() : 1), act::fadeIn(options.time)}),
        createSoundAction(options.sound, options.showType),
    };
    if (options.hold != CloudOptions::kStay) {
        steps.push_back(act::delay(options.hold));
        steps.push_back(act::spawn({act::scaleTo(options.time, 0), act::fadeOut(options.time)}));
        // The cloud is transparent by now. Back at scale 1, it gives a later call a usable target
        // scale to read.
        steps.push_back(act::scaleTo(0, 1));
    }
    return act::on(cloud, act::sequence(std::move(steps)));
}

ActionPtr CustomActionManager::cloudAction(Node& parent, const Pivot& cloud, const CloudOptions& options) {
    return cloudAction(findOrMakeCloud(parent, cloud), options);
}

ActionPtr CustomActionManager::cloudBounceAction(const Pictures& bouncers, const NodePtr& cloud,
                                                 const std::string& sound, bool autoHide, ShowType showType) {
    ActionList members;
    for (const auto& bouncer : bouncers)
        members.push_back(createBounceAction(bouncer, kBounceTime));
    if (cloud) {
        members.push_back(createSoundAction(sound, showType));
        // The cloud also plays the default sound of its options once it is fully shown, in
        // addition to the speaker's `sound`.
        members.push_back(cloudAction(cloud, {.hold = autoHide ? 0.5f : CloudOptions::kStay, .showType = showType}));
    }
    return act::spawn(std::move(members));
}

ActionPtr CustomActionManager::cloudBounceAction(Node& parent, const std::vector<Pivot>& bouncers, const Pivot& cloud,
                                                 const std::string& sound, bool autoHide, ShowType showType) {
    Pictures speakers;
    for (const auto& [name, anchor] : bouncers) {
        const auto speaker = parent.getChildByName(name);
        // Moves the anchor before the bounce is built, so that the speaker squashes about that
        // point.
        transformToAnchorSprite(parent, speaker, anchor);
        speakers.add(speaker);
    }
    return cloudBounceAction(speakers, findOrMakeCloud(parent, cloud), sound, autoHide, showType);
}

ActionPtr CustomActionManager::cloudBounceAction(Node& parent, const std::vector<std::string>& names, Vec2 anchor,
                                                 const Pivot& cloud, const std::string& sound) {
    std::vector<Pivot> bouncers;
    bouncers.reserve(names.size());
    for (const auto& name : names)
        bouncers.push_back({name, anchor});
    // Leaves hiding and show type at their defaults: the cloud goes away by itself, and sounds
    // play as in play.
    return cloudBounceAction(parent, bouncers, cloud, sound);
}

ActionPtr CustomActionManager::cloudBounceAction(Node& parent, const NodePtr& bouncer, const Pivot& cloud,
                                                 const std::string& sound) {
    // The bouncer keeps the anchor it has, unlike speakers that are given by name.
    return act::spawn({
        bouncer ? createBounceAction(bouncer, kBounceTime) : nullptr,
        createSoundAction(sound),
        cloud.name.empty() ? nullptr : cloudAction(parent, cloud),
    });
}

ActionPtr CustomActionManager::choiceCloudAction(Node& parent, int back, int choice, ShowType showType) {
    constexpr float kRate = 1.2f;
    // Its 0.15 and 0.25 seconds add up to the 0.4 that the other choice takes to shrink, so both
    // are gone together.
    const auto pop = act::sequence({
        createSoundAction("nyu.mp3", showType),
        act::scaleTo(0.15f, 1.2f),
        act::easeIn(act::scaleTo(0.25f, 0), kRate),
    });
    // Turns 0 into 1 and 1 into 0; `choice` must be one of these.
    const int other = (choice + 1) % 2;
    return act::spawn({
        act::on(findChoice(parent, back, choice), act::easeIn(pop, kRate)),
        act::on(findChoice(parent, back, other), act::easeIn(act::scaleTo(0.4f, 0), kRate)),
    });
}

ActionPtr CustomActionManager::inputAction(Node& parent, int back, int from, int to, ShowType showType,
                                           bool withChoices) {
    const auto oldCloud = from != kNoCloud ? parent.getChildByName(supName(back, "cloud", from)) : nullptr;
    const auto newCloud = parent.getChildByName(supName(back, "cloud", to));
    // Without an old cloud, the new one fades in silently, as there is nothing to replace.
    const auto change = oldCloud ? createFadeinChangeAction(0.4f, oldCloud, newCloud, "pop.mp3", showType)
                                 : act::on(newCloud, act::fadeIn(0.5f));
    const auto offer = [&](int choice) {
        return cloudAction(findChoice(parent, back, choice), {.hold = CloudOptions::kStay, .showType = showType});
    };
    // The flag steps must stay first and last, or taps could be taken while clouds still change.
    // When `from` equals `to`, the cloud stays and only the choices are offered again. A full
    // change with choices takes 0.4 + 0.3 + 0.5 seconds.
    return act::sequence({
        setInputable(false, showType),
        from != to ? change : nullptr,
        act::delay(0.3f),
        withChoices ? act::spawn({offer(0), offer(1)}) : nullptr,
        setInputable(true, showType),
    });
}

} // namespace ombrel
