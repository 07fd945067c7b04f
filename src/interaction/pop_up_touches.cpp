// The road of a tap on the item close-up, from its area to its effects.
#include <utility>
#include <vector>

#include "core/events.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/answer_manager.h"
#include "interaction/pop_up_layer.h"
#include "interaction/touch_chain.h"
#include "interaction/touch_manager.h"
#include "interaction/warp_manager.h"
#include "platform/shake_gesture_manager.h"
#include "sprites/animate_layer.h"
#include "sprites/escape_stage_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

/// Of all the items that the area and a right answer name, only the first is given. 0 when there is none.
int getNewItem(const VariantMap& area) {
    // The order of these tests is the precedence: the area's list, then its single ID, then what a
    // right answer has queued. An area with getItemIDs of 7 and 9 gives 7, and the queue is not
    // looked at.
    if (const auto ids = area["getItemIDs"].asList(); !ids.empty())
        return ids[0].asInt();
    if (area.has("getItemID"))
        return area["getItemID"].asInt();
    const auto& queued = AnswerManager::getInstance().queuedItemIDs;
    return queued.empty() ? 0 : queued.front();
}

/// Any item that goes clears the shown one, even when it was only the tool that has been used on it.
void removeItemsButKeepShowing(const VariantMap& area) {
    auto& data = DataManager::sharedManager();
    // Item and angle are read before the removal, since afterwards the data may no longer hold
    // them.
    const int shownItem = data.getShowingItemID();
    const int angle = data.getShowingAngle();
    AnswerManager::getInstance().manageRemoveItem(area);
    // The lookup comes after the removal, so a shown item that has itself gone is not put back.
    if (data.findItemWithItemID(shownItem)) {
        data.setShowingItemID(shownItem);
        data.setShowingAngle(angle);
    }
}

} // namespace

// The lift ignores where the finger ends up: what counts is the area adopted when the touch began.
void PopUpLayer::addEventListner() {
    addListener({
        .onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .onTouchEnded = [this](const Touch&) { manageTouchMap(); },
        .onTouchCancelled = [](const Touch&) { forgetBrokenStroke(/*onPopUp=*/true); },
        .swallowsTouches = true,
    });
    ShakeGestureManager::getInstance().addShakeGesture(*this, [this] { onShake(); });
}

// True claims the touch for the close-up, false leaves it to the nodes below. A claimed touch that
// adopts nothing closes the close-up when it ends.
bool PopUpLayer::onTouchBegan(const Touch& touch) {
    // The reset precedes every early return. Otherwise the lift of a touch that adopts nothing
    // would act on the area of the touch before it.
    TouchManager::getInstance().resetTouchInfo();
    // While disabled, the touch is still claimed, so that it cannot reach the room behind.
    if (!enable)
        return true;
    if (!baseSprite->getBoundingBox().contains(touch.location))
        return !touchThroughRect.contains(touch.location);
    adoptAreaAt(baseSprite->convertToNodeSpace(touch.location));
    return true;
}

// Areas are tried in list order and the first that contains the point and accepts is adopted. One
// that contains the point but refuses ends the search, unless it is marked touchThrough.
void PopUpLayer::adoptAreaAt(Vec2 point) {
    auto& touches = TouchManager::getInstance();
    for (const auto& entry : shownItemRecord["touches"].asList()) {
        // A copy, because the entries of "change" are written into it below.
        auto area = entry.asMap();
        if (!touches.isContained(*baseSprite, area, point)) {
            OMBREL_LOG("領域外です");
            continue;
        }
        // The overrides are merged after the hit test and before the conditions. They can alter
        // conditions, keys and effects, but a new position or size in them has no bearing on
        // whether this touch hits.
        for (const auto& [key, value] : entry["change"].asMap())
            area.set(key, value);
        if (touches.checkTouchEnable(area))
            return touches.setAdoptedArea(area);
        if (!area["touchThrough"].asBool())
            return;
        OMBREL_LOG("タッチ検索を続行");
    }
}

void PopUpLayer::onTouchMoved(const Touch& touch) {
    if (auto& touches = TouchManager::getInstance(); touches.getAdoptedArea()["useMoveAction"].asBool())
        touches.dragAction(/*began=*/false, &touch, *baseSprite, /*onPopUp=*/true);
}

// A shake has no lift to wait for, so its effects are started here at once.
void PopUpLayer::onShake() {
    if (adoptShake(shownItemRecord["shakeMap"], *this, /*onPopUp=*/true))
        manageTouchMap();
}

void PopUpLayer::manageTouchMap() {
    auto& touches = TouchManager::getInstance();
    if (!touches.finishTouch())
        return;
    // A copy, since the next touch resets the manager's area while this one's chain may still be
    // waiting for a step.
    const auto area = touches.getAdoptedArea();
    if (area.empty())
        return closeAnimation();
    // Turning the item bypasses the chain, so no other key of such an area takes effect.
    if (area["changeAngle"].asBool())
        return changeAngle();
    startChain(area);
}

// The steps hold their own copies of the area and the animation record. The raw `this` is usable
// in them because the chain locks its view before it runs each one.
void PopUpLayer::startChain(const VariantMap& area) {
    using Next = const StepCallback&;
    const auto animation = DataManager::sharedManager().getAnimationData(area["animationID"].asInt());
    // The second and third keys are looked up inside their steps, not while the list is built,
    // because an answer checked by an earlier step may only then have left them.
    std::vector<TouchChain::Step> steps{
        [=, this](Next next) { manageCustomAction(area["customActionKey"].asString(), next); },
        [=, this](Next next) { showAnimateLayer(animation, next); },
        [=, this](Next next) { manageCustomAction(getSecondActionKey(area), next); },
        [=, this](Next next) { manageCustomAction(getThirdActionKey(area), next); },
        [=, this](Next next) { manageMysteryAction(area["mysteryID"], next); },
    };
    runningChain = TouchChain::start(*this, shownItemRecord, std::move(steps), [=, this] { manageDataByTouch(area); });
}

void PopUpLayer::manageCustomAction(const std::string& key, const StepCallback& next) {
    if (key.empty()) {
        OMBREL_LOG("カスタム無し");
        return next();
    }
    // On false, `next` is not called. Once the action lets go of this callback, nothing keeps the
    // chain alive, and the effects are never applied.
    TouchManager::getInstance().customAction(key, *this, /*onItem=*/true, [next](bool goOn) {
        if (goOn)
            next();
    });
}

void PopUpLayer::showAnimateLayer(const Variant& record, const StepCallback& next) {
    if (record.isNull() || getParent() == nullptr)
        return next();
    Rect rect{baseSprite->getPosition(), baseSprite->getContentSize()};
    // Only an explicit false widens the animation; a record without the key stays on the panel.
    // With a layer width of 400 and an aspect ratio of 1.5, the wide form is 400 by 600.
    if (const auto& onPopUp = record["onPopUp"]; !onPopUp.isNull() && !onPopUp.asBool()) {
        OMBREL_LOG("POPUPフルで表示");
        rect.size = Size{1, SupplementsManager::getAspectRatio()} * getContentSize().width;
    }
    getParent()->addChild(AnimateLayer::create(record.asMap(), rect, shared_from_this(), next), kTouchBlockerZOrder);
}

void PopUpLayer::manageMysteryAction(const Variant& mysteryID, const StepCallback& next) {
    findDifference(*itemSprite, /*onItem=*/true, mysteryID, next);
}

// Runs as the chain's last act, once every step has called back. Removal comes before the new
// item, and the answer queues are read before they are cleared at the end.
void PopUpLayer::manageDataByTouch(const VariantMap& area) {
    auto& data = DataManager::sharedManager();
    auto& answers = AnswerManager::getInstance();
    auto& warps = WarpManager::getInstance();
    // Both IDs are fetched first: the removal may clear the shown item, and the new one may come
    // from the answer queue.
    const int shownItem = data.getShowingItemID();
    const int newItem = getNewItem(area);

    // Queued before the removal below, so that the used item goes in the same pass.
    if (area["removeAfterUse"].asBool())
        answers.queuedRemoveItemIDs.push_back(shownItem);
    removeItemsButKeepShowing(area);
    answers.manageEnFlagIDs(area);
    if (newItem > 0)
        takeNewItem(shownItem, newItem, area["setAngle"].asInt());
    if (area["needReload"].asBool()) {
        // The present back is pushed as its own destination, without a transition, ahead of the
        // take() below.
        warps.push({data.getNowBack(), ReplaceType::None});
        reloadItemImage();
        EventDispatcher::getInstance().postEvent(events::kReloadItems);
    }
    answers.manageMysteryData();
    if (const auto warp = warps.take())
        WarpManager::perform(*warp);
    answers.clear();

    // Closing takes precedence: a new item is still handed over, but neither sounded nor shown.
    if (area["close"].asBool()) {
        data.setShowingItemID(0);
        data.setShowingAngle(0);
        dismiss();
    } else if (newItem > 0) {
        playPartSound(kNewItemSound);
        showItemImage();
    }
}

void PopUpLayer::takeNewItem(int oldItem, int newItem, int angle) {
    auto& data = DataManager::sharedManager();
    // The new item takes the old one's place where that exchange succeeds, and is otherwise added.
    if (!data.changeItemWithIDs(oldItem, newItem))
        data.addNewItem(newItem);
    data.setShowingItemID(newItem);
    data.setShowingAngle(angle);
    loadData();
}

} // namespace ombrel
