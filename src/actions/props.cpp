// Keys and doors, things that are put down or handed over, and small gestures on a view.
#include <utility>

#include "actions/custom_action_manager.h"
#include "actions/names.h"
#include "core/audio_manager.h"
#include "core/completion.h"
#include "data/data_manager.h"
#include "interaction/answer_manager.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Builds the actions for keys, doors, placed or given items and small gestures. Pictures are
// created and attached while a method runs, but they fade or move only once the returned action is
// run, so calling a method already changes the node tree. A null step in a sequence stands for a
// part that does not apply. Where a completion callback is given, it follows the chime and is
// wrapped by `exactlyOnce`.
ActionPtr reportSuccess(const CompletionCallback& done) {
    return act::sequence({Kit::correctSoundAction(), act::call([once = exactlyOnce(done)] { once(true); })});
}

/// Fades out the closed door, which `holder` shows already.
ActionPtr takeDoorAway(Node& view, const Node& holder, const DoorOptions& door) {
    // In the swap case `openName` names the child that is to disappear, not one to create. The
    // inside is placed on `view` rather than on the holder.
    const auto closed = holder.getChildByName(door.openName);
    const auto inside =
        door.insidePicture.empty() ? nullptr : Kit::createSpriteToCenter(door.insidePicture, view, kHidden);
    return Kit::createChangeAction(0.5f, 0.5f, closed, inside, door.sound);
}

ActionPtr showOpenDoor(Node& holder, const DoorOptions& door) {
    const auto open = Kit::createSpriteToCenter(door.openName, holder, kHidden);
    // The inside becomes a child of the open door and is placed with `kShown`, so the door's fade
    // is the one action needed for both.
    if (open && !door.insidePicture.empty())
        Kit::createSpriteToCenter(door.insidePicture, *open, kShown);
    return Kit::getActionsWithSound(act::on(open, act::fadeIn(0.5f)), door.sound);
}

/// The item's own flag is set only after its script, so the last of a set finds exactly one flag unset.
bool completesSet(const SetItem& item) {
    // With two flags in the list and one of them set, 1 + 1 == 2 and the set is complete; with
    // none set, 0 + 1 is not 2. An empty list means an item that stands alone and completes at
    // once. `std::ssize` gives a signed size to compare with the count.
    return item.flagIDs.empty() ||
           DataManager::sharedManager().getEnableFlagCount(item.flagIDs) + 1 == std::ssize(item.flagIDs);
}

} // namespace

// With `withSound` the item sound plays at the call itself, not when the returned action starts,
// so run the action right away if the two should go together.
ActionPtr CustomActionManager::keyAction(Node& view, int number, bool withSound) {
    if (withSound)
        AudioManager::getInstance().playSE(kUseItemSound);
    const auto inserted = createSpriteToCenter(supName(number, "key", 0), view, kHidden);
    const auto turned = createSpriteToCenter(supName(number, "key", 1), view, kHidden);
    // Each picture is tested by itself, so a missing one leaves out its own step and both pauses
    // remain.
    return act::sequence({
        inserted ? getActionsWithSound(act::on(inserted, act::fadeIn(0.5f)), "kacha.mp3") : nullptr,
        act::delay(0.5f),
        turned ? createChangeAction(1.0f, 0.5f, inserted, turned, "key_0.mp3") : nullptr,
        act::delay(0.5f),
    });
}

// Without a `doorPicture` the steps work directly on `view`. With one, that picture fades in first
// and then serves as the holder of the door.
ActionPtr CustomActionManager::openDoorAction(Node& view, const DoorOptions& door) {
    const auto picture = door.doorPicture.empty() ? nullptr : createSpriteToCenter(door.doorPicture, view, kHidden);
    // This has to come before the sequence is built, because `takeDoorAway` looks up the closed
    // door among the holder's children at that moment.
    if (picture)
        SupplementsManager::getInstance().addSupplementToMain(*picture, door.back, true);
    Node& holder = picture ? *picture : view;
    return act::sequence({
        getActionWithTargets(picture, act::fadeIn(1.0f)),
        act::delay(1.0f),
        door.swap ? takeDoorAway(view, holder, door) : showOpenDoor(holder, door),
        act::delay(1.0f),
    });
}

// Takes a picture that exists already. The sound comes after the fade here, as a step of the
// sequence.
ActionPtr CustomActionManager::putAction(const NodePtr& picture, const std::string& sound, float fadeTime,
                                         float delay) {
    return act::sequence({act::on(picture, act::fadeIn(fadeTime)), createSoundAction(sound), act::delay(delay)});
}

// Creates the picture itself and plays the sound at the call, before the fade, unlike the overload
// above. An empty `done` leaves out both the chime and the report.
ActionPtr CustomActionManager::putAction(Node& view, const std::string& name, const std::string& sound, float fadeTime,
                                         const CompletionCallback& done) {
    AudioManager::getInstance().playSE(sound);
    return act::sequence({
        act::on(createSpriteToCenter(name, view, kHidden), act::fadeIn(fadeTime)),
        act::delay(1.0f),
        done ? reportSuccess(done) : nullptr,
    });
}

ActionPtr CustomActionManager::giveAction(const NodePtr& item, float duration, float scale, bool fadeOut,
                                          const std::string& sound) {
    // The steps follow one another: with a duration of 0.6 the item takes 0.6 to appear, 0.6 to
    // scale and, with `fadeOut`, 0.6 to vanish. `scaleBy` is relative, so a scale of 0.9 shrinks
    // an item at 0.5 to 0.45.
    const auto give = act::sequence({
        createSoundAction(sound),
        act::fadeIn(duration),
        act::scaleBy(duration, scale),
        fadeOut ? act::fadeOut(duration) : nullptr,
    });
    return act::on(item, give);
}

ActionPtr CustomActionManager::receiveAfterGivingAction(Pictures from, const Pictures& to, const NodePtr& item,
                                                        float fadeOutTime, float fadeInTime) {
    // `from` is taken by value, so adding the item leaves the caller's list alone. The item then
    // counts among the pictures that the change replaces.
    from.add(item);
    return act::sequence({
        giveAction(item, 0.6f, 0.9f, true),
        createChangeAction(fadeOutTime, fadeInTime, from, to, "pop.mp3"),
    });
}

ActionPtr CustomActionManager::setItemAction(const NodePtr& item) {
    return act::sequence({useItemSoundAction(), act::on(item, act::fadeIn(1.0f)), act::delay(1.0f)});
}

// Starts the action on `view` instead of returning it, and reports success once the item has faded
// in and the closing pause is over.
void CustomActionManager::runSetItemAction(Node& view, const NodePtr& item, const CompletionCallback& done) {
    view.runAction(act::sequence({setItemAction(item), reportSuccess(done)}));
}

// Shows one item of a set, named after the player's current back, and lets the hint follow if this
// item is the last one missing.
ActionPtr CustomActionManager::setMutiItemAfterShowHintAction(Node& view, const SetItem& item) {
    const int back = DataManager::sharedManager().getNowBack();
    // Calling `show` creates the picture at once. The hint is therefore requested only after the
    // check for a complete set, or its picture would be attached too early.
    const auto show = [&](const std::string& name, const std::string& sound, float time, float pause) {
        const auto picture = createSpriteToCenter(name, view, kHidden);
        return act::sequence({createSoundAction(sound), act::on(picture, act::fadeIn(time)), act::delay(pause)});
    };
    auto put = show(supName(back, item.key, item.index), item.sound, 0.5f, 0.5f);
    if (!completesSet(item))
        return put;
    // Zero or less means that there is no flag to queue. The flag enters the queue while the
    // action is being built, before the hint is seen.
    if (item.pendingFlag > 0)
        AnswerManager::getInstance().queuedFlagIDs.push_back(item.pendingFlag);
    return act::sequence({put, show(supName(back, "hint"), item.hintSound, 0.6f, 0.4f)});
}

// Passes no `flagIDs`, so the item counts as a complete set and its hint follows every time.
ActionPtr CustomActionManager::setItemAfterShowHintAction(Node& view, const std::string& itemKey,
                                                          const std::string& sound, const std::string& hintSound) {
    return setMutiItemAfterShowHintAction(view, {.key = itemKey, .sound = sound, .hintSound = hintSound});
}

ActionPtr CustomActionManager::changeAnchorAction(const Node& reference, const NodePtr& target, Vec2 anchor) {
    // The shift makes up for the new anchor, so a picture that fills the reference unscaled does
    // not jump. With a reference 600 high, going from anchor y 0.5 to 0 moves the position by 600
    // * -0.5 = -300. The position must be set first, since the sum needs the old anchor. The size
    // is copied, so the reference is not needed when the action runs.
    const auto change = act::withTarget([size = reference.getContentSize(), anchor](Node& node) {
        node.setPosition(node.getPosition() + size.at(anchor - node.getAnchorPoint()));
        node.setAnchorPoint(anchor);
    });
    return act::on(target, change);
}

ActionPtr CustomActionManager::attentionAction(Node& view, const Pivot& character, const std::string& mark,
                                               float bounceTime, float bounceAmount) {
    const auto startled = view.getChildByName(character.name);
    // The anchor is changed right here, before any action runs, so that the bounce works around
    // the character's given pivot.
    transformToAnchorSprite(view, startled, character.anchor);
    const auto picture = createSpriteToCenter(mark, view, kHidden);
    const auto start = act::spawn({
        createBounceAction(startled, bounceTime, bounceAmount),
        createSoundAction("surprise.mp3"),
        act::on(picture, act::fadeIn(0.1f)),
        jumpAction(0.1f * view.getContentSize().height, 0.2f, picture, 1.5f),
    });
    // The mark starts to fade once the longest of the four parallel parts has ended.
    return act::sequence({start, act::on(picture, act::fadeOut(0.5f))});
}

ActionPtr CustomActionManager::swipeFingerAction(Node& view) {
    const auto finger = Sprite::createWithSpriteFrameName("finger.png");
    if (!finger)
        return nullptr;
    const Size size = view.getContentSize();
    const float side = 0.15f * size.width;
    // In a view 400 wide the finger is 60 wide and sits at x = 385. Anchored at its middle it
    // reaches from 355 to 415, a quarter of it beyond the right edge.
    const Vec2 start{size.width - side / 4, size.height / 2};
    // The negative factor mirrors the finger horizontally. Both factors aim at the same side
    // length, so the picture becomes a square whatever its own proportions are.
    finger->setScale(divide(-side, finger->getContentSize().width), divide(side, finger->getContentSize().height));
    finger->setPosition(start);
    finger->setOpacity(0);
    view.addChild(finger);

    // The fade-in beside this sequence takes 0.5 and the move 0.6, so the finger is fully visible
    // before its fade-out begins. The last step returns it, now unseen, to the start, from where
    // the action can run again.
    const auto swipe = act::sequence({
        act::easeInOut(act::moveBy(0.6f, size.at(-0.23f, 0)), 1.5f),
        act::fadeOut(0.7f),
        act::withTarget([start](Node& node) { node.setPosition(start); }),
    });
    return act::on(finger, act::spawn({act::fadeIn(0.5f), swipe}));
}

ActionPtr CustomActionManager::shotCameraAction(Node& view) {
    const Size size = view.getContentSize();
    Pictures shutters;
    // Two black halves, one hung from the top edge and one standing on the bottom edge. In a view
    // 600 high each is 300 high, so at full scale they meet in the middle.
    for (const Vec2 edge : {Vec2{0.5f, 1}, Vec2{0.5f, 0}}) {
        const auto shutter = Sprite::createRectangle({size.width, size.height / 2}, colors::kBlack);
        transformToAnchorSprite(view, shutter, edge);
        // Flat until the action runs, so the shutters can be attached now without covering the
        // view. The action ends at the same scale and leaves them attached.
        shutter->setScaleY(0);
        view.addChild(shutter);
        shutters.add(shutter);
    }
    const auto close = act::easeIn(act::scaleTo(0.2f, 1, 1), 2);
    const auto open = act::easeOut(act::scaleTo(0.2f, 1, 0), 2);
    return getActionsWithSound(getActionWithTargets(shutters, act::sequence({close, open})), "camera.mp3");
}

} // namespace ombrel
