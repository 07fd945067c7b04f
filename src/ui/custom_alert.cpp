// The modal dialog: a title, a message and buttons on a panel that pops in over a dimmed screen.
#include "ui/custom_alert.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/common.h"
#include "core/layout.h"
#include "core/theme.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "ui/ks_label.h"
#include "ui/listeners.h"
#include "ui/text_menu_item.h"

namespace ombrel {
namespace {

// Builds a modal dialog, pops it in and closes it again. `init` stores the texts and callbacks,
// `measure` derives the sizes from the window, `createMain` makes the nodes and `arrange` places
// them, again after each change that calls for it. `showAlert` puts the dialog on a scene and
// starts the pop-in, during which the buttons, the back key and the closing touch are off until
// `finishShowing`. A button, the close button, the back key and a touch on the dimmed screen all
// lead to `closeAnimation`, which runs the callbacks and dismisses the dialog last.
constexpr Color3 kPanelColor{230, 230, 230};
constexpr std::size_t kMostButtonsInRow = 3;
constexpr char kCloseMenuName[] = "closeMenuName";
constexpr char kCloseItemName[] = "closeMenuItemName";
/// The close button's size, against the title's height.
constexpr float kCloseButtonSize = 0.9f;

SpritePtr createTinted(const std::string& frameName, Color3 tint) {
    auto sprite = Sprite::createWithSpriteFrameName(frameName);
    // A frame that yields no sprite gives null back, untinted.
    if (sprite)
        sprite->setColor(tint);
    return sprite;
}

} // namespace

// Building.

std::shared_ptr<CustomAlert> CustomAlert::create(std::string title, std::string message,
                                                 std::vector<std::string> buttonTitles, AlertCallback didPush,
                                                 AlertOptions options) {
    return make<CustomAlert>(std::move(title), std::move(message), std::move(buttonTitles), std::move(didPush),
                             std::move(options));
}

bool CustomAlert::init(std::string titleText, std::string messageText, std::vector<std::string> titles,
                       AlertCallback didPush, AlertOptions options) {
    if (!initWithColor(colors::kClear))
        return false;
    title = std::move(titleText);
    message = std::move(messageText);
    buttonTitles = std::move(titles);
    didPushButtonCallback = std::move(didPush);
    willPushButtonCallback = std::move(options.willPush);
    isVertical = options.isVertical;
    // Off until `finishShowing`, so the key cannot close a dialog that is still popping in.
    setAndroidBackKeyEnabled(false);

    // Comes before `createMain`, which builds the panel, the message and the buttons from these
    // sizes.
    measure();
    addListener(touchSwallower([this] {
        if (!isAnimating && allowTouchClose)
            closeAnimation(false);
    }));
    createMain();
    return true;
}

void CustomAlert::measure() {
    const Size window = getContentSize();
    // Empty titles count here, although `createButtons` makes no button for them.
    const std::size_t count = buttonTitles.size();
    if (!isVertical && count > kMostButtonsInRow)
        OMBREL_LOG("A dialog has %zu buttons side by side, which makes them narrow", count);

    margin = 0.04f * window.height;
    // Exactly three buttons get narrower gaps, which leaves more width for their titles.
    buttonSpacing = (count == kMostButtonsInRow ? 0.2f : 0.75f) * margin;
    mainSize = {0.85f * window.width, 0.3f * window.height};
    const auto columns = static_cast<float>(count);
    // There is a gap on both sides of each button, hence one more gap than columns. In a window of
    // 1000 by 2000 the panel is 850 wide and the margin 80; two buttons have gaps of 60 and are
    // (850 - 180) / 2 = 335 wide, three have gaps of 16 and are 262 wide.
    const float widthInRow = divide(mainSize.width - buttonSpacing * (columns + 1), columns);
    buttonSize = {isVertical ? 0.8f * mainSize.width : widthInRow, 0.052f * window.height};
}

void CustomAlert::createMain() {
    const Size window = getContentSize();
    mainPanel = Sprite::createRectangle(mainSize, kPanelColor);
    mainPanel->setPosition(window.center());
    addChild(mainPanel);

    const std::string font = Common::getUsableFontPath(fonts::kText);
    const float titleSize = 0.032f * window.height;
    titleLabel = KSLabel::createWithTTF(title, font, titleSize, {.dimensions = {0, 0.048f * window.height}});
    titleLabel->setBold(true);
    titleLabel->setTextColor(colors::kBlack);
    mainPanel->addChild(titleLabel);

    messageLabel = KSLabel::createWithTTF(message, font, 0.8f * titleSize, {.dimensions = {0.8f * mainSize.width, 0}});
    messageLabel->setTextColor(colors::kBlack);
    messageLabel->setLineHeight(1.1f * messageLabel->getLineHeight());
    mainPanel->addChild(messageLabel);

    createButtons();
    // Needs the labels and the buttons, as it reads the sizes of both.
    arrange();
}

void CustomAlert::createButtons() {
    for (const std::string& text : buttonTitles) {
        if (text.empty())
            continue;
        const auto button =
            TextMenuItem::create(text, buttonSize, colors::kGold, [this](MenuItem& item) { onButtonTapped(item); });
        // The tag is the place among the buttons made, not among the titles: for the titles "" and
        // "OK", the OK button has tag 0. It is thus also the index for `getMenuItemAtIndex`.
        button->setTag(static_cast<int>(menuItems.size()));
        menuItems.push_back(button);
    }
    const auto menu = Menu::create(menuItems);
    // With the menu at the panel's origin, the button positions set in `arrange` are panel
    // coordinates.
    menu->setPosition({});
    mainPanel->addChild(menu);
}

// Layout.

float CustomAlert::getBodyHeight() const {
    return messageLabel->getContentSize().height;
}

void CustomAlert::arrange() {
    const float lastButton = static_cast<float>(menuItems.size()) - 1;
    const float rowStep = margin + buttonSize.height / 2;
    const float bodyHeight = getBodyHeight();
    // The panel grows when the body needs more than its least height. With a margin of 80, buttons
    // 104 high, a body of 200 and three stacked buttons, the row step is 132 and the need is 320 +
    // 264 + 200 = 784, which beats a least height of 600.
    const float neededHeight = 4 * margin + (isVertical ? rowStep * lastButton : 0) + bodyHeight;
    const Size panel{mainSize.width, std::max(mainSize.height, neededHeight)};
    mainPanel->setTextureRect({{}, panel});

    const float middle = panel.width / 2;
    const float titleY = panel.height - margin;
    titleLabel->setPosition(middle, titleY);
    // Stacked buttons need the room below, so the message hangs from the title; otherwise it sits
    // a little above the panel's middle.
    messageLabel->setPosition(middle, isVertical ? titleY - margin - bodyHeight / 2 : panel.height / 2 + margin / 4);

    // Stacked buttons run from the top down, the last one a margin above the bottom edge: 344, 212
    // and 80 in the example above. Side by side they spread evenly around the middle: two buttons
    // 335 wide with gaps of 60 stand 197.5 to either side of it, and a single one stands on it.
    for (float index = 0; const auto& button : menuItems) {
        if (isVertical)
            button->setPosition(middle, margin + rowStep * (lastButton - index));
        else
            button->setPosition(middle + (button->getContentSize().width + buttonSpacing) * (index - lastButton / 2),
                                margin);
        ++index;
    }
    // The corner moves with the panel's size, so the close button is placed anew each time.
    arrangeCloseButton();
}

// Opening and closing.

void CustomAlert::showAlert(Scene* scene, std::function<void()> didShow) {
    // A touch that began before the dialog covered the screen ends here, unanswered: lifted later, it would press
    // a button beneath the dialog, or open the side bar or the close-up under or over it.
    EventDispatcher::getInstance().cancelTouches();
    show(scene);
    // Stored before the animation starts, since `finishShowing` calls it at the end.
    didShowCallback = std::move(didShow);
    showAnimation();
}

void CustomAlert::showAnimation() {
    isAnimating = true;
    setButtonsEnabled(false);
    mainPanel->setScale(0.8f);

    const auto scalePanel = [this](float seconds, float factor) {
        return act::on(mainPanel, act::easeOut(act::scaleTo(seconds, factor), 2));
    };
    // The panel goes from 0.8 past its full size to 1.15 and settles at 1 while the background
    // dims. The spawn lasts as long as its longer part, so `finishShowing` runs after about 0.3
    // seconds.
    runAction(act::sequence({
        scalePanel(0.15f, 1.15f),
        act::spawn({act::fadeTo(0.15f, backgroundOpacity), scalePanel(0.1f, 1)}),
        act::call([this] { finishShowing(); }),
    }));
}

void CustomAlert::finishShowing() {
    isAnimating = false;
    setButtonsEnabled(true);
    setAndroidBackKeyEnabled(true);
    // Called last, when the dialog already takes input, so the callback finds it fully shown.
    if (didShowCallback)
        didShowCallback();
}

void CustomAlert::closeAnimation(bool byButton) {
    setIsClosing(true);
    // Lets the panel's fade reach the labels and buttons inside it.
    Common::recursiveCascadeOpacityEnabled(*mainPanel, true);
    // The callbacks run after the 0.2 seconds of the fade plus `closeDuration`: with a duration of
    // 0.5, after 0.7 seconds.
    runAction(act::sequence({
        act::spawn(
            {act::fadeOut(0.2f), act::on(mainPanel, act::spawn({act::fadeOut(0.1f), act::scaleTo(0.2f, 0.5f)}))}),
        act::delay(closeDuration),
        act::call([this, byButton] {
            if (byButton && didPushButtonCallback)
                didPushButtonCallback(*this);
            if (didDisappearCallback)
                didDisappearCallback();
            // Stays last: the callbacks still find the dialog on its scene, and leaving the scene
            // and its layer stack may release the last reference to it.
            dismiss();
        }),
    }));
}

void CustomAlert::onAndroidBackKeyPressed() {
    // Replaces the base layer's plain dismissal, so the key also plays the animation and runs
    // did-disappear, but not did-push.
    closeAnimation(false);
}

// Buttons.

MenuItemPtr CustomAlert::getMenuItemAtIndex(int index) const {
    return index >= 0 && index < std::ssize(menuItems) ? menuItems[index] : nullptr;
}

void CustomAlert::setButtonsEnabled(bool enabled) {
    for (const auto& button : menuItems)
        button->setEnabled(enabled);
}

bool CustomAlert::acceptsButtons() {
    // `canClose` is not asked while the buttons are disabled.
    const bool accepts = !disableButton && canClose();
    if (!accepts)
        OMBREL_LOG("The dialog ignores its buttons for now");
    return accepts;
}

void CustomAlert::onButtonTapped(const MenuItem& button) {
    if (!acceptsButtons())
        return;
    setButtonsEnabled(true);
    pushButton(button);
}

void CustomAlert::pushButton(const MenuItem& button) {
    if (buttonSoundName.empty())
        Common::playClick();
    else
        AudioManager::getInstance().playSE(buttonSoundName);
    // Set before will-push, so that both button callbacks can read which button was chosen.
    selectedButtonNum = button.getTag();
    if (willPushButtonCallback)
        willPushButtonCallback(*this);
    closeAnimation(true);
}

// The look.

void CustomAlert::changeFont(Label* label, const std::string& fontPath) {
    if (label)
        setPlainFont(*label, Common::getUsableFontPath(fontPath), label->getFontSize());
}

void CustomAlert::setAlertFont(const std::string& fontPath) {
    changeFont(titleLabel.get(), fontPath);
    changeFont(messageLabel.get(), fontPath);
    // A button's title is a tagged child of its normal image. Items of another kind are passed
    // over, and `changeFont` ignores a title that is not found.
    for (const auto& item : menuItems)
        if (const auto* button = dynamic_cast<MenuItemSprite*>(item.get()); button && button->getNormalImage())
            changeFont(button->getNormalImage()->getChildByTag<Label>(TextMenuItem::kTitleTag).get(), fontPath);
}

void CustomAlert::setButtonColor(Color3 buttonColor, int index) {
    // An index out of range gives null, and the cast keeps it null, so nothing happens then or for
    // an item of another kind.
    if (const auto button = std::dynamic_pointer_cast<TextMenuItem>(getMenuItemAtIndex(index)))
        button->setButtonColor(buttonColor);
}

void CustomAlert::setTitleColor(const std::string& hex) {
    titleLabel->setTextColor(Common::getColorFromHex(hex));
}

void CustomAlert::setMessageColor(const std::string& hex) {
    messageLabel->setTextColor(Common::getColorFromHex(hex));
}

void CustomAlert::setMessage(std::string text) {
    message = std::move(text);
    messageLabel->setString(message);
}

float CustomAlert::getMessageLineHeight() const {
    return messageLabel->getLineHeight();
}

void CustomAlert::setMessageLineHeight(float height) {
    messageLabel->setLineHeight(height);
    // The line height changes the message's height, and with it perhaps the panel's.
    arrange();
}

void CustomAlert::messageLabelSizeToHeight(float height) {
    messageLabel->sizeToHeight(height);
    arrange();
}

void CustomAlert::setMainWidth(float width) {
    mainSize.width = width;
    arrange();
}

// The close button.

void CustomAlert::displayCloseButton(const std::string& frameName) {
    const auto item = MenuItemSprite::create(createTinted(frameName, colors::kSlate),
                                             createTinted(frameName, colors::kInk), [this](MenuItem&) {
                                                 Common::playClick();
                                                 closeAnimation(false);
                                             });
    scaleToWidth(*item, kCloseButtonSize * titleLabel->getContentSize().height);
    createCloseMenu(item);
}

void CustomAlert::displayCloseButton(std::function<void()> onClose) {
    // Replaces the earlier callback even when a close button is already there and no second one is
    // made; an empty `onClose` clears it.
    didDisappearCallback = std::move(onClose);
    const auto cross = Label::create("×", fonts::kInterface, kCloseButtonSize * titleLabel->getDimensions().height);
    cross->setTextColor(colors::kInk);
    cross->setBold(true);
    createCloseMenu(MenuItemLabel::create(cross, [this](MenuItem&) {
        if (disableButton)
            return;
        Common::playClick();
        closeAnimation(false);
    }));
}

void CustomAlert::createCloseMenu(const MenuItemPtr& item) {
    // The first close button stays. `arrangeCloseButton` finds the menu and its item by these
    // names, so both must be set before it runs.
    if (mainPanel->getChildByName(kCloseMenuName))
        return;
    item->setName(kCloseItemName);
    const auto menu = Menu::create({item});
    menu->setName(kCloseMenuName);
    menu->setPosition({});
    mainPanel->addChild(menu);
    arrangeCloseButton();
}

void CustomAlert::arrangeCloseButton() {
    // `arrange` calls this for dialogs without a close button too, where the menu is null.
    const auto menu = mainPanel->getChildByName(kCloseMenuName);
    // The bounding box includes the item's scale. On a panel of 850 by 600, an item of 80 by 80
    // goes to (790, 540), three quarters of its size in from the corner.
    if (const auto item = menu ? menu->getChildByName(kCloseItemName) : nullptr)
        item->setPosition(mainPanel->getContentSize().at(1, 1) - item->getBoundingBox().size.at(0.75f, 0.75f));
}

} // namespace ombrel
