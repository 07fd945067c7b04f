// The kit's edit box, which measures its text and announces the keyboard instead of dodging it.
#pragma once

#include <string>

#include "engine/widget/edit_box.h"

namespace ombrel {

/// Each event comes twice: first without the box, then with it.
class KSEditBoxDelegate {
public:
    virtual ~KSEditBoxDelegate() = default;

    virtual void customEditBoxEditingDidBegin() {}
    virtual void customEditBoxEditingDidBegin(EditBox& /*editBox*/) {}
    virtual void customEditBoxDidReturn() {}
    virtual void customEditBoxDidReturn(EditBox& /*editBox*/) {}
    /// `changed` and `difference` are about the height that the text would take if it wrapped.
    virtual void customEditBoxTextChanged(bool /*changed*/, float /*difference*/) {}
    virtual void customEditBoxTextChanged(EditBox& /*editBox*/, bool /*changed*/, float /*difference*/) {}
};

/// Posts "KeyboardWillShowNotification", "KeyboardDidShowNotification", "KeyboardWillHideNotification" and
/// "KeyboardDidHideNotification", each with a map of the rectangles "begin" and "end" and the "duration".
class KSEditBox : public EditBox {
public:
    static std::shared_ptr<KSEditBox> create(Size size, const NodePtr& background) {
        return make<KSEditBox>(size, background);
    }

    bool init(Size size, const NodePtr& background);

    /// Not owned.
    void setDelegate(KSEditBoxDelegate* value) { delegate = value; }
    void openKeyBoard() { beginEditing(); }
    void closeKeyBoard() { endEditing(); }

    Size getOriginalSize() const { return originalSize; }
    void setOriginalSize(Size size) { originalSize = size; }
    /// As last measured, and at most four font sizes; 0 until the first change.
    float getTextHeight() const { return textHeight; }
    void setTextHeight(float height) { textHeight = height; }
    static float getTextHeightWithFontPath(float width, const std::string& fontPath, float fontSize,
                                           const std::string& text);

protected:
    void onEditingDidBegin() override;
    void onTextChanged() override;
    void onReturn() override;
    void onKeyboard(const KeyboardNotification& notification) override;

private:
    KSEditBoxDelegate* delegate = nullptr;
    Size originalSize;
    float textHeight = 0;
};

} // namespace ombrel
