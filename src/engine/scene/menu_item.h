// The buttons that a menu holds.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace ombrel {

/// A button without a look of its own, anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    static std::shared_ptr<MenuItem> create(Callback callback);

    MenuItem();

    void setCallback(Callback value) { callback = std::move(value); }
    bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }
    bool isPressed() const { return pressed; }

    /// The finger has come onto the item.
    virtual void press() { pressed = true; }
    /// The finger has left the item, or lifted.
    virtual void release() { pressed = false; }
    /// The finger has lifted on the item: runs the callback, if the item is enabled.
    virtual void activate();

private:
    Callback callback;
    bool enabled = true;
    bool pressed = false;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

/// A button that shows one of up to three pictures, and has the size of the normal one.
class MenuItemSprite : public MenuItem {
public:
    static std::shared_ptr<MenuItemSprite> create(const NodePtr& normal, const NodePtr& selected, Callback callback);

    /// The pictures are anchored at the item's lower-left corner. The normal one also serves for any that is null or
    /// the same node. Without any picture the item has no size.
    bool initWithPictures(const NodePtr& normal, const NodePtr& selected, const NodePtr& disabled, Callback callback);

    const NodePtr& getNormalImage() const { return normalImage; }
    void setNormalImage(const NodePtr& image);
    void setSelectedImage(const NodePtr& image) { replaceImage(selectedImage, image); }
    void setDisabledImage(const NodePtr& image) { replaceImage(disabledImage, image); }

    void setEnabled(bool value) override;
    void press() override;
    void release() override;

private:
    void replaceImage(NodePtr& slot, const NodePtr& image);
    void showCurrentImage();

    NodePtr normalImage;
    NodePtr selectedImage;
    NodePtr disabledImage;
};

/// A button made of a label, which grows while it is pressed.
class MenuItemLabel : public MenuItem {
public:
    static std::shared_ptr<MenuItemLabel> create(const NodePtr& label, Callback callback);

    bool init(const NodePtr& label, Callback callback);

    void press() override;
    void release() override;
    void activate() override;

private:
    void zoomTo(float scale);

    float restScale = 1;
};

/// A button that shows one of several items, and moves on to the next before it calls back.
class MenuItemToggle : public MenuItem {
public:
    static std::shared_ptr<MenuItemToggle> create(std::vector<MenuItemPtr> states, Callback callback);

    bool init(std::vector<MenuItemPtr> items, Callback callback);
    std::size_t getSelectedIndex() const { return selectedIndex; }
    /// Does nothing for an index outside the states.
    void setSelectedIndex(std::size_t index);

    void press() override;
    void release() override;
    void activate() override;

private:
    std::vector<MenuItemPtr> states;
    std::size_t selectedIndex = 0;
};

} // namespace ombrel
