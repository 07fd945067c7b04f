// The modal dialog: a title, a message and buttons on a panel that pops in over a dimmed screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/menu_item.h"
#include "ui/base_layer.h"

namespace ombrel {

class CustomAlert;
class KSLabel;
class Label;
class Sprite;

using AlertCallback = std::function<void(CustomAlert&)>;

/// What few dialogs need.
struct AlertOptions {
    /// Stacks the buttons instead of putting them side by side.
    bool isVertical = false;
    AlertCallback willPush;
};

/// Swallows every touch while it is shown. A button reports to will-push at once and to did-push when the dialog has
/// closed; did-disappear follows every close, also one by a touch beside the buttons or by the back key.
class CustomAlert : public BaseLayer {
public:
    static std::shared_ptr<CustomAlert> create(std::string title, std::string message,
                                               std::vector<std::string> buttonTitles, AlertCallback didPush = {},
                                               AlertOptions options = {});

    /// An empty button title makes no button, but still takes its share of the width.
    bool init(std::string titleText = {}, std::string messageText = {}, std::vector<std::string> titles = {""},
              AlertCallback didPush = {}, AlertOptions options = {});

    /// Pops in on the scene, or on the running one when null.
    void showAlert(Scene* scene = nullptr, std::function<void()> didShow = {});
    /// Fades and shrinks the panel, then runs the callbacks and dismisses the dialog.
    virtual void closeAnimation(bool byButton);
    /// A dialog that answers false ignores its buttons.
    virtual bool canClose() { return true; }
    void onAndroidBackKeyPressed() override;

    void setWillPushButtonCallback(AlertCallback callback) { willPushButtonCallback = std::move(callback); }
    void setDidPushButtonCallback(AlertCallback callback) { didPushButtonCallback = std::move(callback); }
    void setDidDisappearCallback(std::function<void()> callback) { didDisappearCallback = std::move(callback); }

    int getSelectedButtonNum() const { return selectedButtonNum; }
    void setSelectedButtonNum(int index) { selectedButtonNum = index; }
    bool getDisableButton() const { return disableButton; }
    void setDisableButton(bool disabled) { disableButton = disabled; }
    bool getIsVertical() const { return isVertical; }
    void setIsVertical(bool vertical) { isVertical = vertical; }
    bool getIsAnimating() const { return isAnimating; }
    bool getIsClosing() const { return isClosing; }
    void setIsClosing(bool closing) { isClosing = closing; }
    void setAllowTouchClose(bool allow) { allowTouchClose = allow; }
    /// An extra wait between the close animation and the callbacks.
    void setCloseDuration(float seconds) { closeDuration = seconds; }
    /// Null when there is no such button.
    MenuItemPtr getMenuItemAtIndex(int index) const;

    // The look.

    /// Each label keeps its font size and loses its other font settings.
    virtual void setAlertFont(const std::string& fontPath);
    void setButtonColor(Color3 buttonColor, int index);
    void setTitleColor(const std::string& hex);
    void setMessageColor(const std::string& hex);
    /// Leaves the layout as it is.
    void setMessage(std::string text);
    float getMessageLineHeight() const;
    void setMessageLineHeight(float height);
    void messageLabelSizeToHeight(float height);
    /// The message and the buttons keep their widths.
    void setMainWidth(float width);

    // A close button in the panel's upper right corner. Only the first one is shown.

    /// Made of an atlas frame.
    void displayCloseButton(const std::string& frameName);
    /// A cross. `onClose` becomes the did-disappear callback.
    void displayCloseButton(std::function<void()> onClose = {});

protected:
    /// Builds `mainPanel`, the labels and `menuItems`. The animations need only the panel and the items.
    virtual void createMain();
    virtual void arrange();
    /// Ends with `finishShowing`.
    virtual void showAnimation();
    /// Turns on the buttons and the back key, and calls did-show.
    void finishShowing();
    /// The room that `arrange` leaves between the title and the buttons.
    virtual float getBodyHeight() const;

    /// Whether a button tap counts. A subclass's own handler asks this, then calls `pushButton`.
    bool acceptsButtons();
    /// Plays the button sound, selects the button's tag, calls will-push and closes.
    void pushButton(const MenuItem& button);
    void setButtonsEnabled(bool enabled);
    static void changeFont(Label* label, const std::string& fontPath);

    std::shared_ptr<Sprite> mainPanel;
    std::shared_ptr<KSLabel> titleLabel;
    std::shared_ptr<KSLabel> messageLabel;
    /// The buttons, each tagged with its index.
    std::vector<MenuItemPtr> menuItems;

    std::string title;
    std::string message;
    std::vector<std::string> buttonTitles;
    /// Empty for the standard click.
    std::string buttonSoundName;

    AlertCallback willPushButtonCallback;
    AlertCallback didPushButtonCallback;
    std::function<void()> didShowCallback;
    std::function<void()> didDisappearCallback;

    /// The panel's width and its least height.
    Size mainSize;
    Size buttonSize;
    float margin = 0;
    float buttonSpacing = 0;
    std::uint8_t backgroundOpacity = 80;
    /// True while the dialog pops in.
    bool isAnimating = false;

private:
    void measure();
    void createButtons();
    void onButtonTapped(const MenuItem& button);
    void createCloseMenu(const MenuItemPtr& item);
    void arrangeCloseButton();

    int selectedButtonNum = 0;
    float closeDuration = 0;
    bool disableButton = false;
    bool isVertical = false;
    bool isClosing = false;
    bool allowTouchClose = true;
};

} // namespace ombrel
