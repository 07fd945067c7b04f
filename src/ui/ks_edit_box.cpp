// The kit's edit box, which measures its text and announces the keyboard instead of dodging it.
#include "ui/ks_edit_box.h"

#include <algorithm>

#include "core/theme.h"
#include "engine/input/event_dispatcher.h"
#include "engine/text/label.h"

namespace ombrel {
namespace {

/// In the order of the notification's phases.
constexpr const char* kKeyboardEvents[] = {"KeyboardWillShowNotification", "KeyboardDidShowNotification",
                                           "KeyboardWillHideNotification", "KeyboardDidHideNotification"};
constexpr float kMostLines = 4;

VariantMap toMap(const Rect& rect) {
    return {{"x", rect.origin.x}, {"y", rect.origin.y}, {"width", rect.size.width}, {"height", rect.size.height}};
}

} // namespace

bool KSEditBox::init(Size size, const NodePtr& background) {
    originalSize = size;
    return EditBox::init(size, background);
}

float KSEditBox::getTextHeightWithFontPath(float width, const std::string& fontPath, float fontSize,
                                           const std::string& text) {
    return Label::create(text, fontPath, fontSize, {.dimensions = {width, 0}})->getContentSize().height;
}

void KSEditBox::onEditingDidBegin() {
    if (!delegate)
        return;
    delegate->customEditBoxEditingDidBegin();
    delegate->customEditBoxEditingDidBegin(*this);
}

void KSEditBox::onReturn() {
    if (!delegate)
        return;
    delegate->customEditBoxDidReturn();
    delegate->customEditBoxDidReturn(*this);
}

void KSEditBox::onTextChanged() {
    const Size size = getContentSize();
    const float fontSize = 0.8f * size.height;
    const float height =
        std::min(getTextHeightWithFontPath(size.width, fonts::kText, fontSize, getText()), kMostLines * fontSize);
    const bool changed = height > 0 && textHeight != 0 && height != textHeight;
    const float difference = changed ? height - textHeight : 0;
    if (height > 0)
        textHeight = height;

    if (!delegate)
        return;
    delegate->customEditBoxTextChanged(changed, difference);
    delegate->customEditBoxTextChanged(*this, changed, difference);
}

void KSEditBox::onKeyboard(const KeyboardNotification& notification) {
    const VariantMap details{
        {"begin", toMap(notification.begin)}, {"end", toMap(notification.end)}, {"duration", notification.duration}};
    EventDispatcher::getInstance().postEvent(kKeyboardEvents[static_cast<int>(notification.phase)], details);
}

} // namespace ombrel
