// The game's wooden look, its display fonts, and the links to the maker's other apps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/menu_item.h"

namespace ombrel {

class ClippingNode;

/// How a piece of wood is cut and stained.
struct WoodFinish {
    /// Turns the grain by a quarter.
    bool rotated = false;
    std::uint8_t whiteOpacity = 0;
    std::uint8_t redOpacity = 0;
};

/// The wood of panels and frames.
inline constexpr WoodFinish kPanelWood{.rotated = true, .whiteOpacity = 20};

class OmbrelCommon {
public:
    OmbrelCommon() = delete;

    // Each adds wood to the node, and answers the clipping node that holds it.

    static std::shared_ptr<ClippingNode> addWoodClip(Node& node, const NodePtr& stencil, WoodFinish finish);
    /// Over the whole node.
    static std::shared_ptr<ClippingNode> addWoodClip(Node& node, WoodFinish finish);
    static std::shared_ptr<ClippingNode> addWoodClip(Node& node, Size size, Vec2 center, WoodFinish finish);
    static std::shared_ptr<ClippingNode> addHollowWoodClip(Node& node, Size size, Vec2 center, WoodFinish finish,
                                                           Vec2 holeCenter, Size holeSize);
    /// An upright board of that width, and as high as the wood's picture makes it.
    static void addWoodBoard(Node& node, float width, Vec2 center);

    /// The display font of the device's language.
    static std::string getFontNameForCooper();
    /// Whether that is another than the Latin one.
    static bool hasLocalDisplayFont();

    /// A button for each of the maker's other apps, which opens its page.
    static std::vector<MenuItemPtr> createContainerAppsMenuItems();
};

} // namespace ombrel
