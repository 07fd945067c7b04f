// A dialog with a text field, which stays open until its owner accepts the text.
#pragma once

#include "ui/contents_alert.h"
#include "ui/ks_edit_box.h"

namespace ombrel {

/// A button calls did-push at once; the owner then reads the text and calls `close` or `shakeAlert`.
class TextFieldAlert : public ContentsAlert, private KSEditBoxDelegate {
public:
    static std::shared_ptr<TextFieldAlert> create(std::string title, std::string message,
                                                  std::vector<std::string> buttonTitles, const std::string& placeholder,
                                                  AlertCallback didPush = {});

    bool init(std::string titleText, std::string messageText, std::vector<std::string> titles,
              const std::string& placeholder, AlertCallback didPush);

    /// Hears the return key and the text's changes, in their forms with the box. Not owned.
    void setTextFieldDelegate(KSEditBoxDelegate* delegate) { textFieldDelegate = delegate; }
    const std::string& getText() const { return editBox->getText(); }
    void setText(std::string text) { editBox->setText(std::move(text)); }
    void setFontSize(int size) { editBox->setFontSize(static_cast<float>(size)); }
    void setInputMode(EditBox::InputMode mode) { editBox->setInputMode(mode); }
    Size getEditBoxSize() const { return editBox->getContentSize(); }

    /// Tells the player that the text is wrong.
    void shakeAlert();
    /// Starts to close, and calls back at once.
    void close(const AlertCallback& callback = {});
    /// Only reports a button; the dialog stays.
    void closeAnimation(bool byButton) override;

private:
    NodePtr createTextFieldSprite(const std::string& placeholder);

    using KSEditBoxDelegate::customEditBoxDidReturn;
    using KSEditBoxDelegate::customEditBoxTextChanged;
    void customEditBoxDidReturn(EditBox& box) override;
    void customEditBoxTextChanged(EditBox& box, bool changed, float difference) override;

    std::shared_ptr<KSEditBox> editBox;
    KSEditBoxDelegate* textFieldDelegate = nullptr;
};

} // namespace ombrel
