// A one-line text field that takes the keyboard when it is tapped.
#include "engine/widget/edit_box.h"

#include <algorithm>
#include <string_view>

#include "engine/base/utf8.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/window/view.h"

namespace ombrel {
namespace {

using Phase = KeyboardNotification::Phase;

// The gap to the left and right of the text, which the stencil also keeps free.
constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
/// Of the box's height.
constexpr float kDefaultFontSize = 0.6f;
constexpr float kCaretHeight = 0.7f;

// Shared by all boxes, and null while none is being edited. It does not own the box, so the
// destructor has to clear it.
EditBox* keyboardOwner = nullptr;

// The owner changes even when there is no view to tell.
void giveKeyboardTo(EditBox* box) {
    keyboardOwner = box;
    if (const auto& view = Director::getInstance().getView())
        view->setTextInputActive(box != nullptr);
}

// Judges one character by itself, not the text as a whole: in Decimal mode "1-2.." can be typed.
bool canType(char32_t character, EditBox::InputMode mode) {
    const auto isAmong = [character](std::u32string_view set) { return set.find(character) != set.npos; };
    const bool digit = isAmong(U"0123456789");
    switch (mode) {
    case EditBox::InputMode::Numeric:
        return digit;
    case EditBox::InputMode::Decimal:
        return digit || isAmong(U"-.");
    case EditBox::InputMode::PhoneNumber:
        return digit || isAmong(U"+-*#(), ");
    case EditBox::InputMode::Any:
        break;
    }
    // Keeps out control characters such as tabs and line feeds.
    return character >= U' ';
}

} // namespace

// Lets go of the keyboard without endEditing, whose callbacks would no longer reach a derived
// class that is already destroyed.
EditBox::~EditBox() {
    if (isEditing())
        giveKeyboardTo(nullptr);
}

bool EditBox::init(Size size, const NodePtr& background) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    if (background) {
        background->setContentSize(size);
        background->setAnchorPoint({});
        addChild(background);
    }

    // Clips a long text at the padding when refresh slides it to the left. A box of 100 by 40 gets
    // a window 88 wide.
    const auto stencil = Sprite::createRectangle({size.width - 2 * kPadding, size.height});
    stencil->setPosition(size.center());
    const auto window = ClippingNode::create(stencil);
    window->setCascadeOpacityEnabled(true);
    addChild(window);

    textLabel = Label::create("", "", kDefaultFontSize * size.height);
    placeholderLabel = Label::create("", "", kDefaultFontSize * size.height);
    placeholderLabel->setTextColor(colors::kGray);
    caret = Sprite::createRectangle({kCaretWidth, kCaretHeight * size.height});
    // With the anchor at the left edge and half the height, refresh has to change only the
    // horizontal positions.
    for (const NodePtr& part : std::initializer_list<NodePtr>{placeholderLabel, textLabel, caret}) {
        part->setAnchorPoint({0, 0.5f});
        part->setPosition(kPadding, size.height / 2);
        window->addChild(part);
    }

    addInputListener();
    // Must come after the labels and the caret are made, since it uses all three.
    refresh();
    return true;
}

// Keys and text are listened for whether or not this box is being edited, so type and onKey check
// that themselves.
void EditBox::addInputListener() {
    addListener({
        .onTouchBegan = [this](const Touch& touch) { return isShown() && containsWorldPoint(touch.location); },
        .onTouchEnded =
            [this](const Touch& touch) {
                // Editing starts on release, so a finger that slides off the box before lifting
                // does not start it.
                if (containsWorldPoint(touch.location))
                    beginEditing();
            },
        .swallowsTouches = true,
        .onKeyReleased = [this](Key key) { onKey(key); },
        .onText = [this](const std::string& typed) { type(typed); },
    });
}

void EditBox::setText(std::string value) {
    text = std::move(value);
    refresh();
}

void EditBox::setFont(const std::string& fontPath, float fontSize) {
    textLabel->setFont(fontPath);
    setFontSize(fontSize);
}

// A new size changes the text's width, so the text and the caret must be placed anew.
void EditBox::setFontSize(float fontSize) {
    textLabel->setFontSize(fontSize);
    refresh();
}

void EditBox::setFontColor(Color3 textColor) {
    textLabel->setTextColor(textColor);
    caret->setColor(textColor);
}

void EditBox::setPlaceholder(const std::string& value, const std::string& fontPath, float fontSize) {
    placeholderLabel->setFont(fontPath);
    placeholderLabel->setFontSize(fontSize);
    placeholderLabel->setString(value);
}

bool EditBox::isEditing() const {
    return keyboardOwner == this;
}

void EditBox::beginEditing() {
    if (isEditing())
        return;
    // The former owner runs through its own hiding callbacks before this box announces anything.
    if (keyboardOwner)
        share(*keyboardOwner)->endEditing();
    // During WillShow isEditing() is still false; from DidShow on it is true.
    onKeyboard({.phase = Phase::WillShow});
    giveKeyboardTo(this);
    refresh();
    onKeyboard({.phase = Phase::DidShow});
    onEditingDidBegin();
}

// Does nothing without the keyboard, so onExit can call it unconditionally.
void EditBox::endEditing() {
    if (!isEditing())
        return;
    // Given up before the callbacks, so that a call to endEditing from one of them returns at
    // once.
    giveKeyboardTo(nullptr);
    onKeyboard({.phase = Phase::WillHide});
    refresh();
    onKeyboard({.phase = Phase::DidHide});
    onEditingDidEnd();
}

void EditBox::type(const std::string& typed) {
    if (!isEditing())
        return;
    std::u32string characters = decodeUtf8(typed);
    // In Numeric mode "1a2" is added as "12". If nothing is left, no change is reported.
    std::erase_if(characters, [this](char32_t character) { return !canType(character, inputMode); });
    if (characters.empty())
        return;
    setText(text + encodeUtf8(characters));
    onTextChanged();
}

void EditBox::onKey(Key key) {
    if (!isEditing())
        return;
    if (key == Key::Enter) {
        // Editing is over before onReturn runs, so a derived class may begin it again there.
        endEditing();
        onReturn();
    } else if (key == Key::Backspace && !text.empty()) {
        // Decoded so that a whole code point goes, not one byte of it. A letter followed by a
        // combining mark takes two presses.
        std::u32string characters = decodeUtf8(text);
        characters.pop_back();
        setText(encodeUtf8(characters));
        onTextChanged();
    }
}

// Brings the labels and the caret in line with the text, the font size and the keyboard's owner,
// and so must run after each of them changes.
void EditBox::refresh() {
    textLabel->setString(text);
    placeholderLabel->setVisible(text.empty());

    // A text that is too long slides to the left, so that its end stays in sight.
    const float width = textLabel->getContentSize().width;
    // The caret's place. In a box 100 wide, a text of 50 ends at min(56, 92) = 56 and starts at 6;
    // a text of 120 ends at 92 and starts at -28.
    const float end = std::min(kPadding + width, getContentSize().width - kPadding - kCaretWidth);
    textLabel->setPositionX(end - width);
    caret->setPositionX(end);
    caret->setVisible(isEditing());
}

} // namespace ombrel
