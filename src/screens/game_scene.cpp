// The play scene.
#include "screens/game_scene.h"

#include <chrono>
#include <limits>
#include <utility>

#include "actions/custom_action_manager.h"
#include "core/audio_manager.h"
#include "core/build_settings.h"
#include "core/debug_manager.h"
#include "core/events.h"
#include "core/touch_blocker.h"
#include "core/user_data_manager.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/action/actions.h"
#include "interaction/pop_up_layer.h"
#include "platform/banner_bridge.h"
#include "platform/interstitial_manager.h"
#include "platform/notification_bridge.h"
#include "platform/shake_gesture_manager.h"
#include "screens/description_layer.h"
#include "screens/fittings.h"
#include "screens/ombrel_common.h"
#include "screens/side_bar_layer.h"
#include "screens/top_menu_sprite.h"
#include "screens/under_menu_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

using std::chrono::days;
using std::chrono::hours;

// Lays out the play scene between its reserved strips and keeps it in step with the game through
// events. The methods that init calls depend on their order: the heights come first, then the
// back, then the bars and the room view, and last the event handlers that use them. A change of
// back reloads the lower bar and the room view, and changeMainSprite swaps in a new view while
// touches are blocked. The pop-up and the side bar both hide the supplements panel, and their
// callbacks show it again for whichever view mainSprite holds by then.
constexpr std::chrono::seconds kReminderDelays[] = {hours(1), days(1), days(2), days(3), days(7)};
constexpr int kFirstReminderId = 4;
constexpr int kSideBarZOrder = 1;
constexpr float kFadeTime = 0.15f;
constexpr float kSlowFadeTime = 0.5f;
constexpr float kSlideTime = 0.2f;

// The five delays get the ids 4 to 8, and one hour goes out as 3600 seconds. Cancelling an id
// before firing it again makes a new reminder replace the pending one, however often the player
// leaves the game.
void scheduleReminders() {
    for (int id = kFirstReminderId; const auto delay : kReminderDelays) {
        NotificationBridge::cancelLocalNotification(id);
        NotificationBridge::fireLocalNotification(static_cast<int>(delay.count()),
                                                  DataManager::sharedManager().getNotificationString(), id++);
    }
}

/// Puts the new view where its entrance begins, and answers that entrance.
ActionPtr prepareReplacement(ReplaceType type, const NodePtr& oldView, const NodePtr& newView, float width) {
    // The opacity drops to 0 right here rather than in the action, so the new view can't flash up
    // over the old one before the fade starts.
    const auto fade = [&](float seconds) {
        newView->setOpacity(0);
        return act::on(newView, act::fadeIn(seconds));
    };
    // `way` is the whole shift, and both views make it together, so they stay edge to edge. With a
    // width of 400 and a view at x 200, SlideFromLeft starts the new view at -200 and ends it at
    // 200, while the old one goes from 200 to 600.
    const auto slide = [&](Vec2 way) {
        newView->setPosition(newView->getPosition() - way);
        const auto move = act::moveBy(kSlideTime, way);
        return act::spawn({act::on(newView, move), act::on(oldView, move)});
    };
    switch (type) {
    case ReplaceType::Fade:
        return fade(kFadeTime);
    case ReplaceType::SlowFade:
        return fade(kSlowFadeTime);
    case ReplaceType::SlideFromLeft:
        return slide({width, 0});
    case ReplaceType::SlideFromRight:
        return slide({-width, 0});
    case ReplaceType::None:
        break;
    }
    // None has no entrance, and the new view stays just as it was built.
    return nullptr;
}

} // namespace

// The cast gives null both for another kind of scene and for no scene at all. After a change of
// back an earlier result is the view that left, so ask again rather than keep it.
std::shared_ptr<MainSprite> GameScene::findMainSprite() {
    const auto* scene = dynamic_cast<GameScene*>(Director::getInstance().getRunningScene().get());
    return scene ? scene->mainSprite : nullptr;
}

// Building.

bool GameScene::init() {
    if (!OmbrelScene::init())
        return false;
    DataManager::sharedManager().onReplaceToGameScene();

    const Size window = getContentSize();
    bannerHeight = BannerBridge::getBannerHeight();
    bannerReserveHeight = UserDataManager::getInstance().getBannerHeight();
    mainSpriteHeight = window.width * SupplementsManager::getAspectRatio();
    // A bar takes its share of the height between the two reserved strips, so both must be read
    // first. With a window of 800 and strips of 50 each, a share of 0.1 gives 70.
    menuHeight = forDevice(0.1f, 0.12f) * (window.height - bannerReserveHeight - bannerHeight);

    createBackground();
    ShakeGestureManager::getInstance().startShakeGesture();
    // The back is settled while no view exists yet and before addNotification subscribes, because
    // the handler for a changed back uses sprites that are still null here.
    setDefaultBackNum();
    createTopMenu();
    createUnderMenu();
    createMain();
    // The handlers use both sprites without a null test, so this must follow createUnderMenu and
    // createMain.
    addNotification();
    DataManager::sharedManager().record(RecordType::StartTiming);
    return true;
}

GameScene::~GameScene() {
    ShakeGestureManager::getInstance().stopShakeGesture();
}

void GameScene::createBackground() {
    const Size window = getContentSize();
    // Two rows of two boards. In a window 400 wide the boards are 200 wide and centred at x 100
    // and 300, and the centres of the rows lie one room height apart.
    for (const float y : {mainSpriteHeight / 2, -mainSpriteHeight / 2})
        for (const float x : {-window.width / 4, window.width / 4})
            OmbrelCommon::addWoodBoard(*this, window.width / 2, window.center() + Vec2{x, y});
}

void GameScene::setDefaultBackNum() {
    // The default back is set only when the debug manager answers 0; any other answer leaves the
    // back alone.
    if (DebugManager::getInstance().setDebugNowBack() == 0)
        DataManager::sharedManager().setNowBack(
            SupplementsManager::getInstance().getCustomActionManager().getDefaultBackNum(), ReplaceType::None);
}

void GameScene::createTopMenu() {
    const Size window = getContentSize();
    // The rect given to create has the centre as its origin, not a corner, which puts the bar
    // against the window's upper edge.
    topMenuSprite =
        TopMenuSprite::create({{window.width / 2, window.height - menuHeight / 2}, {window.width, menuHeight}});
    addChild(topMenuSprite);
}

void GameScene::createUnderMenu() {
    // This rect starts at its lower-left corner. DataManager gets it in that form, while create
    // gets the centre.
    const Rect area{{0, bannerReserveHeight}, {getContentSize().width, menuHeight}};
    underMenuSprite = UnderMenuSprite::create({area.center(), area.size});
    addChild(underMenuSprite);
    DataManager::sharedManager().setUnderSpriteRect(area);
}

void GameScene::createMain() {
    mainSprite = initializeMainSprite();
    // changeMainSprite doesn't repeat this, since later views are built for the same place.
    DataManager::sharedManager().setMainSpriteRect(mainSprite->getBoundingBox());
}

std::shared_ptr<MainSprite> GameScene::initializeMainSprite() {
    const Size window = getContentSize();
    // Midway between the two strips: with a window of 800, 50 kept free below and 70 above, the
    // centre is at 390, halfway from 50 to 730.
    const Rect place{{window.width / 2, (window.height + bannerReserveHeight - bannerHeight) / 2},
                     {window.width, mainSpriteHeight}};
    auto view = MainSprite::create(place);
    if (!view) { // a back without a picture is an empty room, whose arrows still lead out
        view = std::make_shared<MainSprite>();
        // This view didn't go through create with the place, so its size and position are set by
        // hand; the bounding box is read from them.
        view->setContentSize(place.size);
        view->setPosition(place.origin);
    }
    view->delegate = share(*this);
    addChild(view);
    return view;
}

void GameScene::addNotification() {
    // The payload is the ReplaceType as an int. mainSprite is looked up when the event arrives, so
    // the handler reaches the current view and not the one that was there on subscribing.
    addEventListener(events::kWillChangeBack, [this](const Variant& type) {
        underMenuSprite->loadData();
        underMenuSprite->reloadArrows();
        mainSprite->reloadSprite(/*playSound=*/true, ReplaceType{type.asInt()});
    });
    addEventListener(events::kWillEnterForeground,
                     [](const Variant&) { DataManager::sharedManager().record(RecordType::StartTiming); });
    // Ends the stretch of timing that init or the return to the foreground began. The reminders
    // then count from this departure.
    addEventListener(events::kDidEnterBackground, [](const Variant&) {
        DataManager::sharedManager().record(RecordType::StopTiming);
        scheduleReminders();
    });
    addEventListener(events::kWillShowPopup, [this](const Variant&) { showPopUp(); });
    addEventListener(events::kChangeSelectedItemID, [this](const Variant&) {
        SupplementsManager::getInstance().getCustomActionManager().changeSelectedItemAction(*mainSprite);
    });
    addEventListener(events::kShowSideBar, [this](const Variant& type) { toggleSideBar(SideBarType{type.asInt()}); });
}

// Playing.

void GameScene::onEnterTransitionDidFinish() {
    AudioManager::getInstance().playBGM(
        EscapeDataManager::getInstance().getSoundResourceDirWithFile(DataManager::sharedManager().getBgmName(false)));
    // Asked before setDebugGameData, so the answer describes the data as it stood before that
    // call.
    if (!DataManager::isExistFlagData())
        showDescription();
    DebugManager::getInstance().setDebugGameData();
}

void GameScene::changeMainSprite(ReplaceType type) {
    const auto unblock = blockTouches(*this);
    // The new view is built and stored before the animation starts, so an event that comes during
    // a slide acts on it. oldView keeps the leaving view alive until the sequence has removed it.
    const auto oldView = std::exchange(mainSprite, initializeMainSprite());
    runAction(act::sequence({
        prepareReplacement(type, oldView, mainSprite, getContentSize().width),
        act::on(oldView, act::removeSelf()),
        act::call([this, unblock] {
            // Touches come back only after the old view is gone, so no tap lands on a view in
            // motion.
            unblock();
            SupplementsManager::getInstance().showPanel(*mainSprite);
        }),
    }));
}

void GameScene::onAndroidBackKeyPressed() {
    // The side bar takes the key only when no layer is open. Otherwise the base class passes it on
    // or asks about quitting.
    if (const auto sideBar = sideBarLayer.lock(); sideBar && getLayerStack().empty())
        sideBar->close();
    else
        OmbrelScene::onAndroidBackKeyPressed();
}

void GameScene::showPopUp() {
    auto& supplements = SupplementsManager::getInstance();
    supplements.hidePanel();
    // The callback looks up mainSprite when it runs, so it is right even if the view was replaced
    // under the pop-up.
    const auto popUp = PopUpLayer::create([this, &supplements] { supplements.showPanel(*mainSprite); });
    const Size room = mainSprite->getBoundingBox().size;
    popUp->setMainRect({mainSprite->getPosition(), room});
    // The top bar stays in reach, for choosing the item to combine with.
    popUp->setTouchThroughRect(
        {{0, DataManager::sharedManager().getTopSpriteRect().minY()}, {room.width, std::numeric_limits<float>::max()}});
    popUp->show(this);
}

void GameScene::toggleSideBar(SideBarType type) {
    // While a bar is open the requested type is ignored: asking for another kind closes the
    // present one and opens nothing.
    if (const auto open = sideBarLayer.lock())
        return open->close();
    SupplementsManager::getInstance().hidePanel();
    const auto sideBar = SideBarLayer::create(type, [this] {
        SupplementsManager::getInstance().showPanel(*mainSprite);
        // Forgetting the bar here lets the next event open a new one even if something still holds
        // the old one. The scene's own pointer is weak and doesn't keep it alive.
        sideBarLayer.reset();
    });
    sideBarLayer = sideBar;
    addChild(sideBar, kSideBarZOrder);
}

void GameScene::showDescription() {
    const auto pages = DescriptionLayer::create();
    pages->setLocalZOrder(kTouchBlockerZOrder);
    pages->showAlert(this);
}

void GameScene::showIS() {
    if (!DebugManager::getInstance().getSkipInterstitial())
        InterstitialManager::getInstance().showInterstitial(settings::kInterstitialAdUnitId);
}

} // namespace ombrel
