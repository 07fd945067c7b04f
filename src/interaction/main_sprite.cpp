// The room view.
#include "interaction/main_sprite.h"

#include <utility>

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/layout.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/answer_manager.h"
#include "interaction/open_switch.h"
#include "interaction/touch_chain.h"
#include "interaction/touch_manager.h"
#include "interaction/warp_manager.h"
#include "platform/shake_gesture_manager.h"
#include "sprites/animate_layer.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

/// The cut-in of a right answer goes before the area's own.
Variant takeAnimation(const VariantMap& area) {
    // Reading the queue also empties it, so a queued cut-in plays for one touch only; if several
    // are queued, the first is used and the rest are dropped.
    const auto queued = std::exchange(AnswerManager::getInstance().queuedAnimationIDs, {});
    // With 5 and 7 queued and an area that names 3, animation 5 is looked up; with an empty queue
    // it is 3.
    return DataManager::sharedManager().getAnimationData(queued.empty() ? area["animationID"].asInt() : queued.front());
}

/// Gives the item of a right answer, or else the area's, and opens its close-up. False when there is none.
bool giveItem(const VariantMap& area) {
    // Only looked at here, not taken: manageDataByTouch() empties the queues at its end with
    // clear().
    const auto& queued = AnswerManager::getInstance().queuedItemIDs;
    const int item = queued.empty() ? area["getItemID"].asInt() : queued.front();
    // A queued number goes before the area's even when it is 0, so a queue holding 0 gives nothing
    // although the area names an item.
    if (item <= 0)
        return false;
    playPartSound(kNewItemSound);
    // Must be set before the event goes out, because the close-up asks for the showing item while
    // it is being built.
    DataManager::sharedManager().setShowingItemID(item);
    DataManager::sharedManager().addNewItem(item);
    EventDispatcher::getInstance().postEvent(events::kWillShowPopup);
    return true;
}

} // namespace

bool MainSprite::init(Rect rect) {
    const auto& data = DataManager::sharedManager();
    if (!initWithSpriteFileName(data.getBackName()))
        return false;
    const Size picture = getContentSize();
    setPosition(rect.origin);
    // Each axis has its own scale, so the picture fills the rectangle exactly: 600 by 800 shown in
    // 300 by 200 gets 0.5 and 0.25.
    setScale(divide(rect.size.width, picture.width, 1), divide(rect.size.height, picture.height, 1));
    setCascadeOpacityEnabled(true);
    build(/*playSound=*/true);
    addEventListner();
    SupplementsManager::getInstance().showBackName(*this, data.getNowBack());
    return true;
}

void MainSprite::reloadSprite(bool playSound, ReplaceType type) {
    // The delegate may drop the last reference to this view while it replaces it, and the code
    // after that still uses the view.
    const auto self = shared_from_this();
    const auto& data = DataManager::sharedManager();
    auto& supplements = SupplementsManager::getInstance();
    // A view whose delegate is gone, or a type of None, falls through to the rebuild in place.
    if (const auto replacer = delegate.lock(); replacer && type != ReplaceType::None) {
        removeAllListeners(); // while it fades or slides away, its touch areas are those of a back that has been left
        replacer->changeMainSprite(type);
        supplements.hidePanel();
    } else {
        removeAllChildren();
        stopAllActions();
        // Taken before the new picture is loaded, since that may have another size: a view shown
        // 300 wide gets scale 0.5 for a picture 600 wide.
        const float width = getBoundingBox().size.width;
        initWithSpriteFileName(data.getBackName());
        scaleToWidth(*this, width);
        // addEventListner() is not called again on this path; the listeners read touchAreas
        // through this view, so they work with the new areas once loadData() has replaced them.
        build(playSound);
    }
    supplements.showBackName(*this, data.getNowBack());
}

void MainSprite::warp(int back, ReplaceType type) {
    const auto self = shared_from_this();
    // A type of None keeps this view, so the panel can be put on it; when the view is replaced
    // instead, reloadSprite() hides the panel.
    if (WarpManager::perform({back, type}) && type == ReplaceType::None)
        SupplementsManager::getInstance().showPanel(*this);
}

void MainSprite::delayAndCallBack(float seconds, const StepCallback& next) {
    runBlocked(act::delay(seconds), next, getParent());
}

void MainSprite::build(bool playSound) {
    loadData();
    addSupplements();
    backCustomAction(playSound);
}

void MainSprite::loadData() {
    touchAreas = DataManager::sharedManager().getTouchDataArray();
    DataManager::sharedManager().reloadNowBack();
    // Drops the close-up's entry as well as the room's, so a reload in the middle of an input
    // makes the player start it over.
    AnswerManager::getInstance().resetPasscode();
}

void MainSprite::addSupplements() {
    auto& supplements = SupplementsManager::getInstance();
    supplements.addSupplementToMain(*this, DataManager::sharedManager().getNowBack(), /*withGimmicks=*/true);
    supplements.clearPatternSprites(/*onPopUp=*/false);
}

void MainSprite::backCustomAction(bool playSound) {
    const auto& data = DataManager::sharedManager();
    const auto record = data.getBackData();
    // The plain "playSE" counts only for a back without the rule. When the rule is there but its
    // flag is not set, the back stays silent.
    if (const auto& rule = record["playSEWithFlag"]; playSound && rule.isNull())
        playPartSound(record["playSE"].asString());
    else if (playSound && isWholeFlagSet(rule["flag"]))
        playPartSound(rule["name"].asString());

    // Does not depend on playSound: a silent reload after a touch starts the back's action again
    // too.
    if (record.has("customActionKey"))
        SupplementsManager::getInstance().customBackAction(*this, data.getNowBack(),
                                                           record["customActionKey"].asString(), ShowType::Play);
}

void MainSprite::addEventListner() {
    addListener({
        .onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .onTouchEnded = [this](const Touch&) { manageTouchMap(); },
        .onTouchCancelled = [this](const Touch&) { onTouchCancelled(); },
    });
    ShakeGestureManager::getInstance().addShakeGesture(*this, [this] { onShake(); });
}

bool MainSprite::onTouchBegan(const Touch& touch) {
    OMBREL_LOG("タッチ開始");
    auto& touches = TouchManager::getInstance();
    if (touches.getIsManagingTouch()) {
        OMBREL_LOG("他のタッチを処理中です");
        return false;
    }
    // Comes after the check for a running touch, so that a second finger cannot wipe what the
    // first one has adopted.
    touches.resetTouchInfo();
    const Rect box = getBoundingBox();
    // The touch is still claimed outside the view, but no area is searched for it.
    if (!box.contains(touch.location))
        return true;

    // Relative to the corner of the view, in the units of the screen and not of the picture: a
    // touch at (140, 160) on a box that starts at (40, 100) becomes (100, 60).
    const Vec2 point = touch.location - box.origin;
    touches.setTouchStartPoint(point);
    // Walks a copy, because a touch start that led to a reload would replace touchAreas in the
    // middle of the loop.
    for (int number = 0; const auto& entry : VariantList(touchAreas)) {
        const auto area = entry.asMap();
        OMBREL_LOG("%d番目のタッチ[%s]を調査開始", ++number, area["name"].asString().c_str());
        // The order of the list is the priority: where areas overlap, the first that does not
        // answer Continue is adopted and the later ones are not asked.
        if (!touches.isContained(*this, area, point)) {
            OMBREL_LOG("タッチ領域じゃない");
        } else if (touches.manageTouchStart(area, &touch, *this, /*onPopUp=*/false) == AreaSearch::Continue) {
            OMBREL_LOG("%d番目のタッチ[%s]をスルー", number, area["name"].asString().c_str());
        } else {
            OMBREL_LOG("%d番目のタッチ[%s]を採用します", number, area["name"].asString().c_str());
            break;
        }
    }
    return true;
}

void MainSprite::onTouchMoved(const Touch& touch) {
    TouchManager::getInstance().dragAction(/*began=*/false, &touch, *this, /*onPopUp=*/false);
}

void MainSprite::onTouchCancelled() {
    // manageTouchMap() is not called, so whatever the touch had adopted has no effect.
    forgetBrokenStroke(/*onPopUp=*/false);
}

void MainSprite::onShake() {
    const auto& data = DataManager::sharedManager();
    // While an item is shown the room ignores the shake. Once adopted, a shake takes the same road
    // as a lifted finger.
    if (data.getShowingItemID() == 0 && adoptShake(data.getBackData()["shakeMap"], *this, /*onPopUp=*/false))
        manageTouchMap();
}

void MainSprite::manageTouchMap() {
    auto& touches = TouchManager::getInstance();
    if (!touches.finishTouch())
        return;
    // A priority warp replaces the whole chain: no action key is run, and no flags or items of an
    // area are applied.
    if (const auto priority = touches.getAdoptedPriorityWarp(); !priority.empty()) {
        warp(priority["warp"].asInt(), WarpManager::getReplaceType(priority));
        playPartSound(priority["playSE"].asString());
        return;
    }
    const auto area = touches.getAdoptedArea();
    if (area.empty())
        return;

    if (area.has("playSE"))
        AudioManager::getInstance().playSE(area["playSE"].asString(), {.noOverlap = true});
    // Closes just the first open one, down to its lowest index. The empty callback means that the
    // chain below does not wait for it.
    if (const auto open = area["closeSwitches"].asBool() ? findOpenSwitch() : nullptr)
        open->switching({}, open->getMinIndex());
    startChain(area);
}

void MainSprite::startChain(const VariantMap& area) {
    using Next = const StepCallback&;
    // The steps copy the area because they can run long after this method has returned. The keys
    // and the animation are looked up inside the steps, not here, since a right answer in an
    // earlier step may add to them.
    std::vector<TouchChain::Step> steps{
        [=, this](Next next) { manageCustomAction(area["customActionKey"].asString(), next); },
        [=, this](Next next) { manageCustomAction(getSecondActionKey(area), next); },
        [=, this](Next next) { showAnimateLayer(takeAnimation(area), next); },
        [=, this](Next next) { manageCustomAction(getThirdActionKey(area), next); },
        [=, this](Next next) { manageMysteryAction(area["mysteryID"], next); },
    };
    TouchChain::start(*this, DataManager::sharedManager().getBackData(), std::move(steps),
                      [=, this] { manageDataByTouch(area); });
}

void MainSprite::manageCustomAction(const std::string& key, const StepCallback& next) {
    if (key.empty())
        return next();
    TouchManager::getInstance().customAction(key, *this, /*onItem=*/false, [next](bool goOn) {
        // A wrong answer or an untouchable part arrives here as false. Leaving next uncalled ends
        // the chain, so manageDataByTouch() does not run and the touch gives nothing.
        if (goOn)
            next();
        else
            OMBREL_LOG("MainSprite::manageCustomActionでヤンス");
    });
}

void MainSprite::showAnimateLayer(const Variant& record, const StepCallback& next) {
    // Nothing to play is no failure: unlike a refused action, a missing record or an unset flag
    // lets the chain go on.
    if (record.isNull() || getParent() == nullptr ||
        !DataManager::sharedManager().getEnableFlagWithFlagIDs(record["needFlagIDs"].asList()))
        return next();
    // As in create(), the origin is the centre of the view, which is what getPosition() holds.
    const Rect rect{getPosition(), getBoundingBox().size};
    getParent()->addChild(AnimateLayer::create(record.asMap(), rect, shared_from_this(), next), kTouchBlockerZOrder);
}

void MainSprite::manageMysteryAction(const Variant& mysteryID, const StepCallback& next) {
    findDifference(*this, /*onItem=*/false, mysteryID, next);
}

void MainSprite::manageDataByTouch(const VariantMap& area) {
    auto& answers = AnswerManager::getInstance();
    // The flags are set before the reload and the warp below, so that the view built there already
    // shows their effect.
    answers.manageEnFlagIDs(area);
    answers.manageCameraData(area);
    answers.manageRemoveItem(area);
    answers.manageMysteryData();

    const bool gaveItem = giveItem(area);
    // "needReload" has the last word in both directions: set to false, it prevents the reload that
    // a new item would otherwise cause.
    if (area.has("needReload") ? area["needReload"].asBool() : gaveItem)
        reloadSprite(/*playSound=*/false, ReplaceType::None);

    // A warp that a right answer has queued goes before the one written in the area.
    const auto queued = WarpManager::getInstance().take();
    const Warp next = queued ? *queued : WarpManager::getWarpStruct(area);
    warp(next.warpID, next.replaceType);
    // Must stay last, as the calls above still read from the queues.
    answers.clear();
}

} // namespace ombrel
