// A one-line text field that takes the keyboard when it is tapped.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace ombrel {

class Label;
class Sprite;

struct KeyboardNotification {
    enum class Phase { WillShow, DidShow, WillHide, DidHide };

    Phase phase = Phase::WillShow;
    /// What the keyboard covers of the window before and after. A physical keyboard covers nothing, and takes no time.
    Rect begin;
    Rect end;
    float duration = 0;
};

/// Anchored at its centre. One box at a time has the keyboard, and gives it up on Enter or on leaving the scene.
class EditBox : public Node {
public:
    /// Which characters can be typed.
    enum class InputMode { Any, Numeric, Decimal, PhoneNumber };
    /// What an on-screen keyboard would write on its return key.
    enum class ReturnType { Default, Done, Send, Search, Go };

    ~EditBox() override;

    /// `background`, which may be null, is given the box's size.
    bool init(Size size, const NodePtr& background);

    const std::string& getText() const { return text; }
    /// Unlike typing, this is neither filtered nor reported.
    void setText(std::string value);
    void setFont(const std::string& fontPath, float fontSize);
    void setFontSize(float fontSize);
    void setFontColor(Color3 textColor);
    /// Shows in grey while the text is empty.
    void setPlaceholder(const std::string& value, const std::string& fontPath, float fontSize);
    void setInputMode(InputMode mode) { inputMode = mode; }
    ReturnType getReturnType() const { return returnType; }
    void setReturnType(ReturnType type) { returnType = type; }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

protected:
    virtual void onEditingDidBegin() {}
    virtual void onEditingDidEnd() {}
    virtual void onTextChanged() {}
    virtual void onReturn() {}
    virtual void onKeyboard(const KeyboardNotification& /*notification*/) {}
    void onExit() override { endEditing(); }

private:
    void addInputListener();
    void type(const std::string& typed);
    void onKey(Key key);
    void refresh();

    std::string text;
    std::shared_ptr<Label> textLabel;
    std::shared_ptr<Label> placeholderLabel;
    std::shared_ptr<Sprite> caret;
    InputMode inputMode = InputMode::Any;
    ReturnType returnType = ReturnType::Default;
};

} // namespace ombrel
