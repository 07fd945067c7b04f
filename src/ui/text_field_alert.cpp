// A dialog with a text field, which stays open until its owner accepts the text.
#include "ui/text_field_alert.h"

#include <cmath>

#include "core/common.h"
#include "core/theme.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/widget/nine_slice_sprite.h"

namespace ombrel {

// Puts an edit box into an alert and leaves the closing to the owner. A button's closeAnimation
// only runs the did-push callback, after which the owner calls close or shakeAlert. The box
// reports to the dialog, which passes its events on to textFieldDelegate if one is set.
std::shared_ptr<TextFieldAlert> TextFieldAlert::create(std::string title, std::string message,
                                                       std::vector<std::string> buttonTitles,
                                                       const std::string& placeholder, AlertCallback didPush) {
    return make<TextFieldAlert>(std::move(title), std::move(message), std::move(buttonTitles), placeholder,
                                std::move(didPush));
}

bool TextFieldAlert::init(std::string titleText, std::string messageText, std::vector<std::string> titles,
                          const std::string& placeholder, AlertCallback didPush) {
    // The base starts without contents, because the text field takes its width and colour from
    // mainPanel and so can be made only afterwards.
    if (!ContentsAlert::init(nullptr, std::move(titleText), std::move(messageText), std::move(titles),
                             std::move(didPush)))
        return false;
    setSubContentsSprite(createTextFieldSprite(placeholder));
    // The lower part of the screen is the keyboard's.
    mainPanel->setPositionY((Common::isAndroid() ? 0.69f : 0.65f) * getContentSize().height);
    return true;
}

NodePtr TextFieldAlert::createTextFieldSprite(const std::string& placeholder) {
    // A panel 700 wide gives a field of 420 by 60, with text at 48 and the placeholder at 30.
    const float width = 0.6f * mainPanel->getContentSize().width;
    const Size size{width, width / 7};

    editBox = KSEditBox::create(size, NineSliceSprite::create("image.png"));
    editBox->setCascadeOpacityEnabled(true);
    editBox->setInputMode(EditBox::InputMode::PhoneNumber);
    editBox->setReturnType(EditBox::ReturnType::Send);
    editBox->setFont(fonts::kText, std::trunc(0.8f * size.height));
    editBox->setFontColor(colors::kBlack);
    editBox->setPlaceholder(placeholder, fonts::kText, std::trunc(0.5f * size.height));
    editBox->setDelegate(this);
    editBox->setPosition(size.center());
    editBox->openKeyBoard();

    auto holder = Sprite::createRectangle(size, mainPanel->getColor());
    holder->setCascadeOpacityEnabled(true);
    holder->addChild(editBox);
    return holder;
}

void TextFieldAlert::shakeAlert() {
    // The buttons stay off until the sequence's last step, so a push cannot start a second shake
    // during the first.
    setButtonsEnabled(false);
    // The factors 1, -2 and 1 add up to nothing, so the panel ends where it began. At a width of
    // 1000 it goes to +50, -50 and 0, twice, in 0.24 seconds; the buttons return 0.2 seconds
    // later.
    const auto swing = [reach = getContentSize().width / 20](float factor) {
        return act::easeInOut(act::moveBy(0.04f, {factor * reach, 0}), 1);
    };
    mainPanel->runAction(act::sequence({
        act::repeat(act::sequence({swing(1), swing(-2), swing(1)}), 2),
        act::delay(0.2f),
        act::call([this] { setButtonsEnabled(true); }),
    }));
}

void TextFieldAlert::close(const AlertCallback& callback) {
    // Names the base class because this class's own closeAnimation leaves the dialog open.
    CustomAlert::closeAnimation(false);
    if (callback)
        callback(*this);
}

void TextFieldAlert::closeAnimation(bool byButton) {
    // A call that does not come from a button has no effect here.
    if (byButton && didPushButtonCallback)
        didPushButtonCallback(*this);
}

void TextFieldAlert::customEditBoxDidReturn(EditBox& box) {
    if (textFieldDelegate)
        textFieldDelegate->customEditBoxDidReturn(box);
}

void TextFieldAlert::customEditBoxTextChanged(EditBox& box, bool changed, float difference) {
    if (textFieldDelegate)
        textFieldDelegate->customEditBoxTextChanged(box, changed, difference);
}

} // namespace ombrel
