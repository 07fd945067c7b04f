// The small parts that every screen is put together from. None of them is ever null: a missing picture has no size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/theme.h"
#include "engine/scene/sprite.h"
#include "ui/ks_label.h"
#include "ui/menu_item_scale.h"

namespace ombrel {

class ClippingNode;
class Menu;

// Placing.

/// Adds the node at that position and hands it back.
template <class T>
std::shared_ptr<T> addAt(Node& parent, std::shared_ptr<T> node, Vec2 position) {
    node->setPosition(position);
    parent.addChild(node);
    return node;
}

template <class T>
std::shared_ptr<T> addCentered(Node& parent, std::shared_ptr<T> node) {
    return addAt(parent, std::move(node), parent.getContentSize().center());
}

/// A menu at the parent's origin, so that its items are placed like the parent's children.
std::shared_ptr<Menu> addMenu(Node& parent, const std::vector<MenuItemPtr>& items);
/// A node whose children show only within the stencil, and fade with it.
std::shared_ptr<ClippingNode> addClip(Node& parent, const NodePtr& stencil);
SpritePtr createStencil(Size size, Vec2 center);
float forDevice(float phone, float tablet);

// Pictures, which pass their opacity on.

/// One of the app's own.
SpritePtr createPicture(std::string_view frameName);
/// One of the title's.
SpritePtr createStagePicture(const std::string& name);
/// A holder without a size, whose children are placed from its centre.
SpritePtr createGroup();
/// The turning mark, in the upper right corner, of a screen that waits for the platform side.
void addCornerIndicator(Node& screen);

// Texts.

/// The app's text of that key, in the device's language.
std::string getMessage(std::string_view key);

struct CaptionStyle {
    /// In the language's own display font, rather than the Latin one.
    bool localFont = false;
    /// The width of an outline that thickens the caption in the languages whose display font is a light one.
    float thickening = 0;
    float shadowBlur = 2;
    std::uint8_t shadowOpacity = 150;
};

/// Gold letters with a shadow, as on all the game's wood.
std::shared_ptr<KSLabel> createCaption(const std::string& text, float fontSize, const CaptionStyle& style = {});
/// Centred running text, in a font that can draw the device's language. A width of 0 does not wrap it.
std::shared_ptr<KSLabel> createText(const std::string& text, float fontSize, float width = 0,
                                    Color3 color = colors::kInk);

// Buttons.

/// Gives way a little under the finger.
std::shared_ptr<MenuItemScale> createSinkingButton(const NodePtr& face, MenuItem::Callback onTap);
/// Plays the click and then does that.
MenuItem::Callback withClick(std::function<void()> action);

} // namespace ombrel
