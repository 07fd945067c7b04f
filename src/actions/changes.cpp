// Changes one picture into another.
#include <utility>

#include "actions/custom_action_manager.h"

namespace ombrel {

// Builds transitions between pictures from fades, with each action bound to its own targets so
// that any node can run the result. The cross-fade overlaps its two halves, while the fade-in
// change keeps the old picture until the new one covers it. The slide show chains cross-fades, and
// the card flip hides each side while it is edge-on.
ActionPtr CustomActionManager::createChangeAction(float out, float in, const Pictures& from, const Pictures& to,
                                                  const std::string& sound, ShowType showType) {
    return act::spawn({
        getActionWithTargets(from, act::fadeOut(out)),
        getActionWithTargets(to, act::fadeIn(in)),
        createSoundAction(sound, showType),
    });
}

ActionPtr CustomActionManager::createFadeinChangeAction(float time, const Pictures& from, const Pictures& to,
                                                        const std::string& sound, ShowType showType) {
    // The old pictures stay opaque under the fade, so the background does not shine through
    // halfway. This needs the new pictures to be drawn above the old ones.
    return act::sequence({
        createSoundAction(sound, showType),
        getActionWithTargets(to, act::fadeIn(time)),
        getActionWithTargets(from, act::fadeOut(0)),
    });
}

ActionPtr CustomActionManager::createFadeinWithSoundAction(const NodePtr& picture, float time,
                                                           const std::string& sound) {
    return act::spawn({
        act::on(picture, act::fadeIn(time)),
        act::sequence({act::delay(time / 2), createSoundAction(sound)}),
    });
}

ActionPtr CustomActionManager::createChangeActionSequence(float hold, float fade, const std::vector<NodePtr>& pictures,
                                                          const std::vector<std::string>& sounds) {
    if (pictures.empty())
        return nullptr;
    // A sound list shorter than the pictures is fine: the rest get the empty name, and so no
    // sound.
    const auto soundOf = [&](std::size_t i) { return i < sounds.size() ? sounds[i] : std::string(); };
    ActionList steps{createFadeinWithSoundAction(pictures.front(), fade, soundOf(0)), act::delay(hold)};
    // Here `hold` is also the time in which the previous picture fades out. With a hold of 2, a
    // fade of 0.5 and three pictures, the show takes 0.5 + 2 + 2 + 2 seconds, and the last picture
    // stays.
    for (std::size_t i = 1; i < pictures.size(); ++i)
        steps.push_back(createChangeAction(hold, fade, pictures[i - 1], pictures[i], soundOf(i)));
    return act::sequence(std::move(steps));
}

ActionPtr CustomActionManager::flipCardAction(Node& parent, const std::string& front, const std::string& back,
                                              Vec2 anchor, float time) {
    const auto side = [&](const std::string& name, Placement placement) {
        const auto child = parent.getChildByName(name);
        return child ? child : createAnchorSprite(name, anchor, parent, placement);
    };
    // The front turns from 0 to 90 degrees and vanishes edge-on; only then does the back appear at
    // 270 and turn on to 360. A time of 0.6 gives each side 0.3 seconds.
    return act::sequence({
        act::on(side(front, kShown),
                act::sequence({act::fadeIn(0), act::orbitCamera(time / 2, 0, 90), act::fadeOut(0)})),
        act::on(side(back, kHidden), act::sequence({act::fadeIn(0), act::orbitCamera(time / 2, 270, 90)})),
    });
}

} // namespace ombrel
