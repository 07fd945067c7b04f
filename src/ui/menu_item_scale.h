// The standard button, which grows or shrinks a little under the finger.
#pragma once

#include <string>

#include "engine/scene/menu_item.h"
#include "ui/press_animation.h"

namespace ombrel {

class MenuItemScale : public MenuItemSprite {
public:
    /// One node may serve as both pictures.
    static std::shared_ptr<MenuItemScale> create(const NodePtr& normal, const NodePtr& selected, Callback onTap = {});
    /// From picture files. Without a `selectedFile` the button darkens while it is pressed.
    static std::shared_ptr<MenuItemScale> create(const std::string& normalFile, const std::string& selectedFile,
                                                 Callback onTap = {});

    bool initWithImage(const NodePtr& normal, const NodePtr& selected, Callback onTap = {});

    /// The factor on the button's scale while it is pressed.
    float getTappedScale() const { return tappedScale; }
    void setTappedScale(float factor) { tappedScale = factor; }
    /// A sound number that the button only keeps for its owner.
    int getSeNo() const { return seNo; }
    void setSeNo(int number) { seNo = number; }

    void press() override;
    void release() override;
    void activate() override;

private:
    PressAnimation pressAnimation;
    float tappedScale = 1.1f;
    int seNo = 0;
};

/// A button that knows its place in a grid.
class CollectionViewCell : public MenuItemScale {
public:
    static std::shared_ptr<CollectionViewCell> create(const NodePtr& normal, const NodePtr& selected) {
        return make<CollectionViewCell>(normal, selected);
    }

    bool init(const NodePtr& normal, const NodePtr& selected) { return initWithImage(normal, selected); }

    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }

private:
    int idx = 0;
};

} // namespace ombrel
