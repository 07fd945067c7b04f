// The game's own dialog.
#include "screens/ombrel_alert.h"

#include "core/common.h"
#include "core/layout.h"
#include "engine/scene/menu.h"
#include "platform/banner_bridge.h"
#include "screens/fittings.h"
#include "screens/ombrel_common.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Builds a dialog whose measures follow from the panel's width, the banner's height and the shape
// of the body. Both init overloads store what the layout reads before they hand over to the base
// class. createMain then works out contentsSize and alertSize, by which the body, the message and
// the buttons place themselves. A tap on a plate button passes acceptsButtons and ends in
// pushButton.
constexpr Color3 kMessageColor{0x51, 0x4D, 0x45};
constexpr WoodFinish kBodyWood{.whiteOpacity = 25, .redOpacity = 10};
constexpr float kButtonGap = 50;

struct BodyShape {
    /// In widths.
    float height;
    // Null for a body without a frame picture; addBody tests for it.
    const char* frame;
};

BodyShape getBodyShape(ContentsType type) {
    switch (type) {
    case ContentsType::Text:
        return {0.241f, "title_frame_text.png"};
    case ContentsType::Landscape:
        return {0.5f, "title_frame_landscape.png"};
    case ContentsType::Rectangle:
        return {SupplementsManager::getShowAspectRatio(), "title_frame_rectangle.png"};
    }
    // Reached only by a value outside the enumerators.
    return {0.5f, nullptr};
}

} // namespace

std::shared_ptr<OmbrelAlert> OmbrelAlert::confirm(const std::string& title, const std::string& question,
                                                  std::function<void()> onYes) {
    auto alert = create(title, question, {"YES", "NO"});
    // The number follows the order of the list, so "YES" is 0. After "NO" the dialog closes
    // without calling onYes.
    alert->setDidPushButtonCallback([onYes = std::move(onYes)](CustomAlert& answered) {
        if (answered.getSelectedButtonNum() == 0)
            onYes();
    });
    alert->showAlert();
    return alert;
}

bool OmbrelAlert::init(const std::string& titleText, ContentsType type, const std::vector<std::string>& buttons,
                       AlertLook alertLook) {
    // Must be set before the other overload starts the layout. That overload leaves it alone, so a
    // dialog made from a message keeps the default Text.
    contentsType = type;
    return init(titleText, "", buttons, alertLook);
}

bool OmbrelAlert::init(const std::string& titleText, const std::string& text, const std::vector<std::string>& buttons,
                       AlertLook alertLook) {
    // Has to come before localizeForKorea, which may switch on look.localTitleFont; in the other
    // order this assignment would undo that.
    look = alertLook;
    return CustomAlert::init(localizeForKorea(titleText), text, buttons);
}

// contentsSp is made by addBody, so this works only once the dialog is laid out.
void OmbrelAlert::createContensSp(const std::function<void(Node&, Size)>& drawBody) {
    drawBody(*contentsSp, contentsSize);
}

std::string OmbrelAlert::localizeForKorea(const std::string& text) {
    if (Common::getLocalizeCode() != "ko")
        return text;
    // Only these exact capitals match; any other text comes back unchanged.
    if (text == "INFORMATION") {
        look.localTitleFont = true;
        return "정보";
    }
    return text == "OK" ? "YES" : text;
}

void OmbrelAlert::createMain() {
    const float band = BannerBridge::getBannerHeight();
    const float width = mainSize.width;
    // A Text body in a panel 300 wide is 270 by about 65.
    contentsSize = Size{1, getBodyShape(contentsType).height} * (0.9f * width);
    // The 0.05 leaves as much wood below the body as on either side of it. With a band of 50, the
    // panel of the example is about 130 high.
    alertSize = {width, band + contentsSize.height + 0.05f * width};
    // Measured from the panel's centre, so that the body's upper edge touches the title band.
    const Vec2 bodyCenter{0, alertSize.height / 2 - band - contentsSize.height / 2};

    mainPanel = addCentered(*this, createGroup());
    // The wood is cut out where the body goes.
    OmbrelCommon::addHollowWoodClip(*mainPanel, alertSize, {}, kPanelWood, bodyCenter, contentsSize);
    titleLabel = createCaption(title, 0.6f * band, {.localFont = look.localTitleFont, .thickening = 1});
    titleLabel->sizeToWidth(contentsSize.width);
    addAt(*mainPanel, titleLabel, {0, (alertSize.height - band) / 2});
    addBody(bodyCenter);
    if (!buttonTitles.empty())
        addButtons(0.8f * band);
}

void OmbrelAlert::addBody(Vec2 center) {
    contentsSp = addAt(*mainPanel, createGroup(), center);
    if (look.woodBack) {
        OmbrelCommon::addWoodClip(*contentsSp, contentsSize, {}, kBodyWood);
    } else {
        contentsSp->setTextureRect({{}, contentsSize});
        contentsSp->setColor(colors::kCream);
    }
    if (!message.empty())
        addMessage();
    // Added to the panel after the body and its text, as a sibling of the body.
    if (const char* frame = getBodyShape(contentsType).frame)
        scaleToWidth(*addAt(*mainPanel, createPicture(frame), center), contentsSize.width);
}

void OmbrelAlert::addMessage() {
    messageLabel = createText(message, 0.2f * contentsSize.height, 0.9f * contentsSize.width, kMessageColor);
    // The line height changes first, so that the fitting below measures the text as it will stand.
    messageLabel->setLineHeight(1.1f * messageLabel->getLineHeight());
    // The text wraps, so only its height can outgrow the body.
    messageLabel->sizeToHeight(0.9f * contentsSize.height);
    addCentered(*contentsSp, messageLabel);
}

void OmbrelAlert::addButtons(float height) {
    for (const std::string& text : buttonTitles) {
        const auto button = createPlateButton(text);
        // The count before the push is the button's index, so the tags run 0, 1 and on in the
        // order of the titles.
        button->setTag(static_cast<int>(menuItems.size()));
        scaleToHeight(*button, height);
        menuItems.push_back(button);
    }
    // For buttons 40 high the drop is 30: their centres lie 30 below the panel's lower edge, which
    // leaves a gap of 10. Raising the panel by the same 30 puts the row where that edge was.
    const float drop = 0.75f * height;
    addAt(*mainPanel, Menu::create(menuItems), {0, -alertSize.height / 2 - drop})->alignItemsHorizontally(kButtonGap);
    mainPanel->setPositionY(mainPanel->getPosition().y + drop);
}

MenuItemPtr OmbrelAlert::createPlateButton(const std::string& text) {
    const auto plate = createPicture("menuframe.png");
    const Size size = plate->getContentSize();
    const auto label = createCaption(text, 0.6f * size.height, {.localFont = look.localButtonFont, .thickening = 1});
    addCentered(*plate, label)->sizeToWidth(0.78f * size.width);
    return MenuItemScale::create(plate, plate, [this](MenuItem& button) {
        if (!acceptsButtons())
            return;
        // Disabled before the push, so that a second tap can't give the answer twice. A tap that
        // was refused above leaves the button usable.
        button.setEnabled(false);
        pushButton(button);
    });
}

} // namespace ombrel
