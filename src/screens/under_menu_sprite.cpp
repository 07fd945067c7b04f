// The play scene's bottom bar.
#include "screens/under_menu_sprite.h"

#include "actions/custom_action_manager.h"
#include "core/audio_manager.h"
#include "core/common.h"
#include "core/events.h"
#include "core/layout.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "interaction/touch_manager.h"
#include "interaction/warp_manager.h"
#include "screens/bar_support.h"
#include "screens/fittings.h"
#include "screens/game_scene.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

constexpr int kZOrder = 1;

struct Arrow {
    const char* picture;
    /// Also the key of its entry in a back's record.
    const char* name;
    // The slide or fade used when the back's entry has no "replaceType" of its own.
    ReplaceType usualType;
};

// The order is fixed: `arrowItems` is filled in it, the menu lays the arrows out in it, and
// `kCenterArrow` is a position in it.
constexpr Arrow kArrows[] = {
    {"left_arrow.png", "arrow_left", ReplaceType::SlideFromLeft},
    {"center_arrow.png", "arrow_center", ReplaceType::Fade},
    {"right_arrow.png", "arrow_right", ReplaceType::SlideFromRight},
};
constexpr std::size_t kCenterArrow = 1;

// The first callback turns the answer to false, so no hint is offered where the debug branch runs.
bool isHintDue() {
    bool due = DataManager::sharedManager().checkAutoPromoteHint();
    Common::performProcessForDebug([&] { due = false; }, {});
    return due;
}

void openCamera() {
    const auto& data = DataManager::sharedManager();
    OMBREL_LOG("カメラを表示します%d:::%d", data.getShowingItemID() > 0, data.getIsShowingPromoteHint());
    if (isRoomCovered())
        return;
    SupplementsManager::getInstance().hidePanel();
    postSideBarToggle();
}

} // namespace

// `buttonSize` and the back's record must be there before `createArrows`, which scales and spaces
// by the one and shows or hides by the other.
bool UnderMenuSprite::init(Rect rect) {
    setTextureRect({{}, rect.size});
    setPosition(rect.origin);
    setOpacity(0);
    setLocalZOrder(kZOrder);
    buttonSize = rect.size.height;
    loadData();
    createArrows();
    addNotification();
    return true;
}

UnderMenuSprite::~UnderMenuSprite() {
    OMBREL_LOG("Under解放");
}

MenuItemPtr UnderMenuSprite::createButton(const char* picture, MenuItem::Callback onTap) const {
    const auto face = createPicture(picture);
    const auto button = MenuItemScale::create(face, face, std::move(onTap));
    scaleToHeight(*button, buttonSize);
    return button;
}

void UnderMenuSprite::createMenues() {
    OMBREL_LOG("下のボタンの幅は%f", buttonSize);
    const Size bar = getContentSize();
    // On a bar of 640 by 100, the hint button is centred at (60, 50) and the camera at (580, 50).
    const auto hint = createButton("hint_icon.png", withClick([] { showHintList(restorePanelAd); }));
    hint->setPosition(0.6f * buttonSize, bar.height / 2);
    const auto camera = createButton("picture.png", withClick(openCamera));
    camera->setPosition(bar.width - 0.6f * buttonSize, bar.height / 2);
    menuItems = {hint, camera};
    // The tags, 0 for hint and 1 for camera, are also the positions in `menuItems` that `pointAt`
    // takes.
    for (int index = 0; const auto& button : menuItems)
        button->setTag(index++);
    addMenu(*this, menuItems);
}

// The arrows.

void UnderMenuSprite::createArrows() {
    OMBREL_LOG("下のボタンの幅は%f", buttonSize);
    for (const Arrow& arrow : kArrows) {
        // Not wrapped in `withClick` like the buttons of `createMenues`: `followArrow` picks the
        // sound, and plays it only if the arrow leads somewhere.
        arrowItems.push_back(
            createButton(arrow.picture, [this, arrow](MenuItem&) { onArrowTapped(arrow.name, arrow.usualType); }));
        arrowItems.back()->setName(arrow.name);
    }
    // What three square buttons leave of the width becomes the two gaps: 640 wide with buttons of
    // 100 gives (640 - 300) / 2 = 170.
    addCentered(*this, Menu::create(arrowItems))->alignItemsHorizontally((getContentSize().width - 3 * buttonSize) / 2);
    reloadArrows();
}

// Changes the record only. Call `reloadArrows` afterwards, or the arrows go on showing the
// previous back.
void UnderMenuSprite::loadData() {
    backData = DataManager::sharedManager().getBackData();
}

// An absent arrow stays in the menu, so the others keep their places. It has to be disabled as
// well as transparent, or it could still be tapped.
void UnderMenuSprite::reloadArrows() {
    for (const auto& arrow : arrowItems) {
        const bool exists = backData.has(arrow->getName());
        arrow->setOpacity(exists ? 255 : 0);
        arrow->setEnabled(exists);
    }
}

void UnderMenuSprite::onArrowTapped(const std::string& name, ReplaceType usualType) {
    const auto room = GameScene::findMainSprite();
    if (!room || !enable || TouchManager::getInstance().getIsManagingTouch()) {
        OMBREL_LOG("処理中なので、スキップします");
        return;
    }
    // Asked only for a tap that would have counted. The hint takes the place of the move, and the
    // bar stays enabled because `enable` has not been touched yet.
    if (isHintDue())
        return showPromoteHintLayer();

    // Has to come before the script starts: if the script answered at once, a later assignment
    // would undo the `true` set in `follow` and leave the arrows dead.
    enable = false;
    // The script's answer is ignored, so the arrow is followed either way. Taps count again only
    // once `followArrow` has returned.
    const auto follow = guarded(*this, [this, name, usualType](bool) {
        followArrow(name, usualType);
        enable = true;
    });
    SupplementsManager::getInstance().getCustomActionManager().arrowAction(backData[name]["customActionKey"].asString(),
                                                                           *room, blockTouchesUntil(follow, this));
}

void UnderMenuSprite::followArrow(const std::string& name, ReplaceType usualType) {
    OMBREL_LOG("画面下の矢印が押されました。アニメ終了");
    // Read only now: the script may have changed the back.
    const VariantMap entry = backData[name].asMap();
    // A function, not a value, because the warp is worked out twice: for the check, and again at
    // the end, when the temporary flags set in between may have changed its target.
    const auto getWarp = [&] {
        return Warp{WarpManager::getWarpStruct(entry).warpID,
                    entry.has("replaceType") ? WarpManager::getReplaceType(entry) : usualType};
    };
    // The arrow's own flags can decide where it leads, and so cannot wait for the answer when it has such a rule.
    if (!entry.has("warpWithTemporary") && !WarpManager::isPossible(getWarp()))
        return;

    // Nothing has been changed up to here, so an arrow that leads nowhere leaves flags, sounds and
    // actions as they were.
    DataManager::sharedManager().setTemporaryFlagForArrowCenterWithMap(entry);
    // Before the arrow's own sound is played, which would otherwise be cut off too.
    if (entry["stopSE"].asBool())
        Common::stopAllSE();
    if (const auto room = GameScene::findMainSprite(); room && entry["stopAction"].asBool())
        room->stopAllActions();
    AudioManager::getInstance().playSE(entry.has("playSE") ? entry["playSE"].asString() : kBarSound);
    WarpManager::perform(getWarp());
}

// The time is noted in the callback given to `showHintList`, not when the list is opened. Static,
// as it uses nothing of the bar.
void UnderMenuSprite::showPromoteHintLayer() {
    SupplementsManager::getInstance().hidePanel();
    showHintList([] {
        DataManager::sharedManager().setEnFlagTime(Common::getCurrentTimeStamp());
        restorePanelAd();
    });
}

// What others ask of the bar.

void UnderMenuSprite::addNotification() {
    addEventListener(events::kPointAtUnderBar, [this](const Variant& index) { pointAt(index.asInt()); });
    addEventListener(events::kSkipPointing, [this](const Variant&) { stopPointing(); });
    // `menuItems` is empty unless `createMenues` was called; then only the arrows have anything to
    // retire.
    addEventListener(events::kGameClear, [this](const Variant& time) {
        runAction(act::spawn({retireButtons(menuItems, time.asFloat()), retireButtons(arrowItems, time.asFloat())}));
    });
}

// 0 is the hint button and 1 the camera; any other index means the centre arrow. That arrow may be
// hidden on this back, so it is faded in for the pulse, and it ends transparent.
void UnderMenuSprite::pointAt(int index) {
    if (index != 0 && index != 1) {
        Node& arrow = *arrowItems[kCenterArrow];
        arrow.runAction(act::sequence(
            {act::fadeIn(0.4f), act::delay(0.6f), createPulse(arrow), act::fadeOut(0.4f), act::delay(0.6f)}));
    } else if (index < std::ssize(menuItems)) {
        // Reached only if `createMenues` has been called; otherwise 0 and 1 do nothing.
        menuItems[index]->runAction(createPulse(*menuItems[index]));
    }
}

void UnderMenuSprite::stopPointing() {
    const auto& arrow = arrowItems[kCenterArrow];
    // The centre arrow also fades out, as `pointAt` may have been cut short while it was visible.
    // The other buttons only end their pulse.
    ActionList steps{endPulse(arrow, buttonSize), act::on(arrow, act::fadeOut(0.3f))};
    for (const auto& button : menuItems)
        steps.push_back(endPulse(button, buttonSize));
    runAction(act::spawn(steps));
}

} // namespace ombrel
