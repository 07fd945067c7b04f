// The item close-up's panel: how it is built, turned, opened and closed.
#include "interaction/pop_up_layer.h"

#include "actions/custom_action_manager.h"
#include "core/layout.h"
#include "core/theme.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/clipping_node.h"
#include "interaction/answer_manager.h"
#include "interaction/touch_manager.h"
#include "platform/firebase_bridge.h"
#include "sprites/escape_stage_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

/// In widths of the window, and of the panel.
constexpr float kPanelSide = 0.7f;
// On a window 1000 wide the panel measures 700 and the frame 861, so the frame reaches about 80
// beyond the panel on each side.
constexpr float kFrameSide = 1.23f;

constexpr float kClosedScale = 0.1f;
constexpr float kOvershoot = 1.1f;
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.2f;

} // namespace

bool PopUpLayer::init(std::function<void()> closed) {
    if (!initWithColor(withAlpha(colors::kBlack, kDefaultOpacity)))
        return false;
    onClose = std::move(closed);
    setLocalZOrder(kTouchBlockerZOrder);
    auto& data = DataManager::sharedManager();
    // The angle goes back to 0 before the picture is chosen, since the file name depends on it;
    // loadData() must also come before showItemImage(), which reads the record that it stores.
    data.setShowingAngle(0);
    loadData();
    addEventListner();
    showItemImage();
    SupplementsManager::getInstance().createDebugLabel(*baseSprite, data.getShowingItemID());
    return true;
}

PopUpLayer::~PopUpLayer() {
    OMBREL_LOG("PopUp解放");
}

void PopUpLayer::loadData() {
    auto& data = DataManager::sharedManager();
    OMBREL_LOG("アイテムデータをロード %d", data.getShowingItemID());
    // Only the close-up's entry is dropped; what was entered in the room stays.
    AnswerManager::getInstance().resetPasscode(/*onItem=*/true);
    data.reloadNowItem();
    shownItemRecord = data.getItemData(data.getShowingItemID());
}

void PopUpLayer::showItemImage() {
    setOpacity(kDefaultOpacity);
    const float side = getContentSize().width * kPanelSide;
    const Size square{side, side};

    // The picture, the frame and the clipping node are children of the old panel and leave with
    // it; all are made anew below.
    removeChild(baseSprite);
    baseSprite = Sprite::createRectangle(square, colors::kCream);
    baseSprite->setCascadeOpacityEnabled(true);
    baseSprite->setPosition(getContentSize().center());
    addChild(baseSprite);
    addItemPicture();

    if (const auto frame = Sprite::createWithSpriteFrameName("woodboard_square.png")) {
        scaleToWidth(*frame, side * kFrameSide);
        frame->setPosition(square.center());
        baseSprite->addChild(frame);
    }

    const auto stencil = Sprite::createRectangle(square);
    stencil->setPosition(square.center());
    clippingNode = ClippingNode::create(stencil, {.alphaThreshold = 0.0f});
    clippingNode->setCascadeOpacityEnabled(true);
    baseSprite->addChild(clippingNode);
    addSupplements();

    baseSprite->setOpacity(0);
    baseSprite->setScale(kClosedScale);
    // Grows from 0.1 to 1.1 in the first 0.15 seconds and settles at 1 in the next 0.15, while the
    // fade takes the whole 0.3.
    const auto pop = act::sequence({act::scaleTo(kOpenTime / 2, kOvershoot), act::scaleTo(kOpenTime / 2, 1)});
    baseSprite->runAction(
        act::sequence({act::spawn({pop, act::fadeIn(kOpenTime)}), act::call([this] { enable = true; })}));
}

void PopUpLayer::addItemPicture() {
    const Size square = baseSprite->getContentSize();
    itemSprite = EscapeStageSprite::create();
    // Before the scaling, which is worked out from the width of the picture. The panel must exist
    // already, because a missing picture is replaced by a blank of its size.
    showItemPicture();
    scaleToWidth(*itemSprite, square.width);
    itemSprite->setPosition(square.center());
    itemSprite->setCascadeOpacityEnabled(true);
    baseSprite->addChild(itemSprite);
}

void PopUpLayer::showItemPicture() {
    const auto fileName = getShowingFileName();
    if (itemSprite->initWithSpriteFileName(fileName))
        return;
    const auto title = EscapeDataManager::getInstance().getTitleName();
    // A missing picture does not stop the close-up: the title and the file name go to the crash
    // log, and a blank takes its place.
    FireBaseBridge::getInstance().logForCrashlytics(
        format("プレイタイトル%s：アイテムネーム%s", title.c_str(), fileName.c_str()));
    // Blank, the size of the panel: the picture of another angle must not stand in for this one.
    itemSprite->setSpriteFrame(
        std::make_shared<SpriteFrame>(SpriteFrame{.originalSize = baseSprite->getContentSize()}));
}

void PopUpLayer::addSupplements() {
    const auto& data = DataManager::sharedManager();
    auto& supplements = SupplementsManager::getInstance();
    supplements.addSupplementToPopUp(*itemSprite, data.getShowingItemID(), data.getShowingAngle(),
                                     /*withGimmicks=*/true, ShowType::Play);
    supplements.clearPatternSprites(/*onPopUp=*/true);
    // Started last, with the parts in place, and again after each turn, because reloadItemImage()
    // comes through here too.
    supplements.getCustomActionManager().itemBackAction(shownItemRecord["customActionKey"].asString(), *this);
}

std::string PopUpLayer::getShowingFileName() const {
    return DataManager::getItemPictureName(shownItemRecord, DataManager::sharedManager().getShowingAngle());
}

// Keeps the panel, the frame and the passcode entered so far, as loadData() is not called. The
// scale is worked out again because the picture of another angle may have another width.
void PopUpLayer::reloadItemImage() {
    itemSprite->removeAllChildren();
    showItemPicture();
    scaleToWidth(*itemSprite, baseSprite->getContentSize().width);
    addSupplements();
}

void PopUpLayer::changeAngle() {
    auto& data = DataManager::sharedManager();
    const auto& angles = shownItemRecord["angles"];
    // Counts the turns made, with 0 as the item's first picture. With two images it goes from 0 to
    // 1 to 2, and a further call does nothing.
    const int angle = data.getShowingAngle();
    if (angle >= std::ssize(angles["images"].asList()))
        return;
    // Read with the angle being left, so "ses" needs an entry for each image: the turn from 0 to 1
    // plays the first.
    playPartSound(angles["ses"].asList()[angle].asString());
    // Stored before the reload, which takes the file name and the parts from it.
    data.setShowingAngle(angle + 1);
    reloadItemImage();
}

void PopUpLayer::closeAnimation() {
    if (!enable) {
        OMBREL_LOG("close disabled.");
        return;
    }
    // Keeps a second request from starting the closing again while the first is still fading.
    enable = false;
    TouchManager::getInstance().resetTouchInfo(); // a finger may still be down, and must start nothing now
    setCascadeOpacityEnabled(true);
    baseSprite->stopAllActions(); // a new item's panel may still be opening, and would enable the close-up again
    runAction(act::sequence({
        act::spawn({act::fadeOut(kCloseTime), act::on(baseSprite, act::scaleTo(kCloseTime, kClosedScale))}),
        act::call([this] {
            // The item counts as shown until the fade is over, so the room ignores a shake until
            // then. It is cleared before onClose, which thus finds no item shown, and dismiss()
            // comes last because the layer may not outlive it.
            DataManager::sharedManager().setShowingItemID(0);
            DataManager::sharedManager().setShowingAngle(0);
            report(onClose);
            dismiss();
        }),
    }));
}

void PopUpLayer::onAndroidBackKeyPressed() {
    OMBREL_LOG("androidCheck:バックグラウンドボタンが押されました。");
    // No blocker keeps the key out, and closing now would lose what the touch is about to give.
    if (runningChain.expired())
        closeAnimation();
}

// Each of the four nodes gets the fade itself, so the result does not hang on the layer passing
// its opacity down, which this class turns on only in closeAnimation().
ActionPtr PopUpLayer::fadeOutAll(float seconds) {
    const auto fade = act::fadeOut(seconds);
    return act::spawn({act::on(shared_from_this(), fade), act::on(baseSprite, fade), act::on(clippingNode, fade),
                       act::on(itemSprite, fade)});
}

} // namespace ombrel
