// The side bar's column, its opening and closing, and the wood that its panels share.
#include "screens/side_bar_layer.h"

#include <utility>

#include "core/common.h"
#include "core/layout.h"
#include "core/user_data_manager.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "platform/banner_bridge.h"
#include "screens/escape_loading_scene.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "screens/ombrel_common.h"
#include "supplements/supplements_manager.h"
#include "ui/listeners.h"

namespace ombrel {
namespace {

// Builds a column of wooden buttons at the screen's edge with a panel beside it, and animates
// their opening, closing and swapping. init derives the sizes from the banner's height, then
// creates the photo panel and the column, which show needs in place. show and changeAnimation set
// isAnimated when they end, and the closing tap and the camera wait for that flag. showingPanel
// names the panel that the next swap or the closing has to take away.
constexpr Color3 kColumnColor{10, 10, 10};
constexpr std::uint8_t kVeilOpacity = 100;
constexpr float kSlideTime = 0.13f;
constexpr float kSlideEase = 1.5f;
constexpr float kSpinOutTime = 0.2f;
constexpr float kGrowInTime = 0.3f;

// Nothing is stopped until the player confirms, so the sound plays on if the dialog is declined.
void confirmLeaving(const char* title, const char* questionKey, LoadingType destination) {
    OmbrelAlert::confirm(title, getMessage(questionKey), [destination] {
        Common::stopBgm();
        Common::stopAllSE();
        EscapeLoadingScene::open(destination);
    });
}

} // namespace

bool SideBarLayer::init(SideBarType type, std::function<void()> closed) {
    if (!initWithColor(colors::kClear))
        return false;
    auto& data = DataManager::sharedManager();
    data.setIsShowingSideBar(true);
    sideBarType = type;
    onClose = std::move(closed);

    const Size screen = getContentSize();
    barWidth = BannerBridge::getBannerHeight();
    woodButtonSize = barWidth - 6;
    // The panel takes its share of the width beside the column. On a screen 400 wide with a bar of
    // 50 and the factor 0.9, the panel is 315 wide, its window 283.5, and its centre at x 225,
    // midway between 50 and 400.
    const float width = forDevice(0.9f, 0.85f) * (screen.width - barWidth);
    windowSize = Size{1, SupplementsManager::getShowAspectRatio()} * (0.9f * width);
    // The height holds the window, a strip of barWidth for buttons and a margin of a twentieth of
    // the width.
    panelSize = {width, barWidth + windowSize.height + 0.05f * width};
    panelCenter = {(screen.width + barWidth) / 2,
                   (screen.height + UserDataManager::getInstance().getBannerHeight() - 1.2f * barWidth) / 2};

    addListener(touchSwallower([this] {
        if (isAnimated)
            close();
    }));
    chooseAlbum();
    createPhotoBack(data.getShowingPhotoID());
    createMenu();
    show();
    return true;
}

void SideBarLayer::createMenu() {
    const Size screen = getContentSize();
    // The column starts just outside the screen and getSlide brings it in by its own width: with a
    // bar of 50 on a screen 400 wide, from -25 to 25 on the left, or from 425 to 375 on the right.
    const float outside = sideBarType == SideBarType::Left ? -barWidth / 2 : screen.width + barWidth / 2;
    barSprite =
        addAt(*this, Sprite::createRectangle({barWidth, screen.height}, kColumnColor), {outside, screen.height / 2});
    OmbrelCommon::addWoodClip(*barSprite, {.rotated = true, .whiteOpacity = 10});

    const auto createAt = [this](float y, const char* picture, std::function<void()> action) {
        auto button = createWoodCircleButton(picture, withClick(std::move(action)));
        // The position is in the column's own space; as the column is as high as the screen, y
        // values measured on the screen fit unchanged.
        button->setPosition(barWidth / 2, y);
        return button;
    };
    // A button of 44 gives a gap of 17.6 and a step of 61.6 from one centre to the next. Three
    // buttons hang from the top picture, and the home button stands on the banner.
    const float gap = 0.4f * woodButtonSize;
    const float step = gap + woodButtonSize;
    const float top = DataManager::sharedManager().getTopSpriteRect().minY() - gap - woodButtonSize / 2;
    const float bottom = UserDataManager::getInstance().getBannerHeight() + gap + woodButtonSize / 2;
    const std::vector buttons{
        createAt(top, "photo.png", [this] { showPanel(Panel::Photo); }),
        createAt(top - step, "gear.png", [this] { showPanel(Panel::Settings); }),
        createAt(top - 2 * step, "retry.png", [] { confirmLeaving("RETRY", "popupForRetry", LoadingType::Retry); }),
        createAt(bottom, "home.png", [] { confirmLeaving("HOME", "popupForTitle", LoadingType::ToTitle); }),
    };
    addMenu(*barSprite, buttons);
}

// Opening, closing and changing panels.

void SideBarLayer::show() {
    runAction(act::sequence({
        act::spawn({
            act::fadeTo(kSlideTime, kVeilOpacity),
            act::on(barSprite, act::easeOut(act::moveBy(kSlideTime, getSlide()), kSlideEase)),
            act::on(photoPanel, act::fadeIn(kSlideTime)),
        }),
        act::call([this] { isAnimated = true; }),
    }));
}

// The slide is worked out afresh from sideBarType, so the type must still be the one that
// createMenu placed the column by, or it moves the wrong way.
void SideBarLayer::close() {
    if (std::exchange(isClosing, true))
        return;
    isAnimated = false;
    runAction(act::sequence({
        act::spawn({
            act::fadeOut(kSlideTime),
            act::on(getShowingPanel(), act::fadeOut(kSlideTime)),
            act::on(barSprite, act::easeOut(act::moveBy(kSlideTime, -getSlide()), kSlideEase)),
        }),
        act::call([this] {
            // The shared flag is cleared before onClose, so the callback already finds the side
            // bar marked as gone.
            DataManager::sharedManager().setIsShowingSideBar(false);
            if (onClose)
                onClose();
        }),
        act::removeSelf(),
    }));
}

void SideBarLayer::showPanel(Panel panel) {
    if (panel == showingPanel)
        return;
    // The settings panel has to exist before getShowingPanel is asked for it below.
    if (panel == Panel::Settings)
        createSettingSprite();
    // getShowingPanel answers by showingPanel, so the outgoing panel is fetched before that
    // changes and the incoming one after.
    const NodePtr shown = getShowingPanel();
    showingPanel = panel;
    changeAnimation(shown, getShowingPanel());
}

void SideBarLayer::changeAnimation(const NodePtr& from, const NodePtr& to) {
    isAnimated = false;
    // Both end in the resting place and scale, not in those they start from: another swap may be under way.
    const auto spinOut = act::sequence({
        act::spawn({act::fadeOut(kSpinOutTime), act::moveBy(kSpinOutTime, {getContentSize().width, 0}),
                    act::rotateBy(kSpinOutTime, 180)}),
        act::withTarget([center = panelCenter](Node& panel) {
            panel.setPosition(center);
            panel.setRotation(0);
            panel.setVisible(false);
        }),
    });
    const auto growIn = act::sequence({
        act::withTarget([](Node& panel) {
            // The panel shrinks from one and a half times its size to rest. It may have been
            // hidden by an earlier spin-out, so it is made visible before the fade.
            panel.setScale(1.5f);
            panel.setVisible(true);
        }),
        act::spawn({act::fadeIn(kGrowInTime), act::scaleTo(kGrowInTime, 1)}),
    });
    runAction(act::sequence({from ? act::on(from, spinOut) : nullptr, to ? act::on(to, growIn) : nullptr,
                             act::call([this] { isAnimated = true; })}));
}

// Woodwork.

SpritePtr SideBarLayer::createWoodCircleSp(const std::string& imageName) {
    auto disc = createPicture("circle_wood.png");
    // The picture is a child of the disc, so it keeps 0.7 of the disc's width when createButton
    // scales the whole: about 31 on a button of 44.
    scaleToWidth(*addCentered(*disc, createPicture(imageName)), 0.7f * disc->getContentSize().width);
    return disc;
}

MenuItemPtr SideBarLayer::createButton(const NodePtr& face, MenuItem::Callback onTap) const {
    const auto button = createSinkingButton(face, std::move(onTap));
    scaleToWidth(*button, woodButtonSize);
    return button;
}

MenuItemPtr SideBarLayer::createWoodCircleButton(const std::string& imageName, MenuItem::Callback onTap) const {
    return createButton(createWoodCircleSp(imageName), std::move(onTap));
}

void SideBarLayer::createButtonName(Node& parent, const std::string& text, const Node& button, bool localFont) const {
    const auto name = createCaption(text, 0.25f * barWidth,
                                    {.localFont = localFont, .thickening = localFont ? 1.0f : 0.0f, .shadowBlur = 1});
    // With the factor 0.5 the name's upper edge lies barWidth / 2 below the button's centre; a
    // smaller one pulls it up. For a bar of 50 and a name 12 high, 0.5 drops its centre by 31 and
    // 0.2 by 27.4. The button must have its position already.
    const float drop = barWidth / 2 + (localFont ? forDevice(0.2f, 0.5f) : 0.5f) * name->getContentSize().height;
    addAt(parent, name, button.getPosition() - Vec2{0, drop});
}

NodePtr SideBarLayer::createWoodBackSp(float windowY) {
    const auto panel = addAt(*this, createGroup(), panelCenter);
    // It starts unseen, since both show and changeAnimation bring a panel in with a fade.
    panel->setOpacity(0);
    OmbrelCommon::addHollowWoodClip(*panel, panelSize, {}, kPanelWood, {0, windowY}, windowSize);
    return panel;
}

void SideBarLayer::addWindowFrame(Node& parent, float windowY) const {
    const auto frame = addAt(parent, createPicture("title_frame_rectangle.png"), {0, windowY});
    scaleToWidth(*frame, windowSize.width);
    // This keeps the frame above siblings of order 0, whichever is added first.
    frame->setLocalZOrder(1);
}

} // namespace ombrel
