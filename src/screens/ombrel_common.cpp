// The game's wooden look, its display fonts, and the links to the maker's other apps.
#include "screens/ombrel_common.h"

#include <algorithm>

#include "core/build_settings.h"
#include "core/common.h"
#include "core/layout.h"
#include "engine/scene/clipping_node.h"
#include "platform/native_bridge.h"
#include "screens/fittings.h"

namespace ombrel {
namespace {

// Cuts panels, frames and boards from a single wood picture, and supplies the display font and the
// buttons for other apps. The addWoodClip overloads all lead to the one with a stencil, which
// scales the wood to cover it, stains it and returns the clip. The hollow variant runs the same
// path inside an inverted clip.
constexpr char kWood[] = "wood_back.png";

struct App {
    const char* picture;
    const char* link;
};

constexpr App kOtherApps[] = {{"more_games.png", settings::kMoreGamesLink}};

// The stain is a child of the wood and has its unscaled size, so it follows the wood's scale and
// rotation.
void stain(Node& wood, Color3 color, std::uint8_t opacity) {
    addCentered(wood, Sprite::createRectangle(wood.getContentSize(), color))->setOpacity(opacity);
}

} // namespace

std::shared_ptr<ClippingNode> OmbrelCommon::addWoodClip(Node& node, const NodePtr& stencil, WoodFinish finish) {
    auto clip = addClip(node, stencil);
    const auto wood = addAt(*clip, createPicture(kWood), stencil->getPosition());
    // This is the content size, so a scale set on the stencil itself isn't counted.
    const Size area = stencil->getContentSize();
    const Size grain = wood->getContentSize();
    if (finish.rotated) {
        // The turn swaps the picture's sides, so the area's longer side is measured against the
        // picture's shorter one. An area of 300 by 100 and a picture of 200 by 400 give 1.5, and
        // the turned wood covers 600 by 300.
        wood->setScale(divide(std::max(area.width, area.height), std::min(grain.width, grain.height), 1));
        wood->setRotation(90);
    } else {
        // The larger ratio covers both directions; the smaller would leave a gap in one of them.
        wood->setScale(std::max(divide(area.width, grain.width, 1), divide(area.height, grain.height, 1)));
    }
    stain(*wood, colors::kWhite, finish.whiteOpacity);
    stain(*wood, colors::kRed, finish.redOpacity);
    return clip;
}

std::shared_ptr<ClippingNode> OmbrelCommon::addWoodClip(Node& node, WoodFinish finish) {
    return addWoodClip(node, node.getContentSize(), node.getContentSize().center(), finish);
}

std::shared_ptr<ClippingNode> OmbrelCommon::addWoodClip(Node& node, Size size, Vec2 center, WoodFinish finish) {
    return addWoodClip(node, createStencil(size, center), finish);
}

std::shared_ptr<ClippingNode> OmbrelCommon::addHollowWoodClip(Node& node, Size size, Vec2 center, WoodFinish finish,
                                                              Vec2 holeCenter, Size holeSize) {
    const auto aroundHole = addClip(node, createStencil(holeSize, holeCenter));
    aroundHole->setInverted(true);
    // The caller gets the inner clip, which holds the wood, not the inverted one around it.
    return addWoodClip(*aroundHole, size, center, finish);
}

void OmbrelCommon::addWoodBoard(Node& node, float width, Vec2 center) {
    const auto board = addAt(node, createPicture(kWood), center);
    // After the quarter turn the picture's height lies across, so it is the height that must equal
    // the board's width.
    scaleToHeight(*board, width);
    board->setRotation(90);
}

std::string OmbrelCommon::getFontNameForCooper() {
    return Common::localize(fonts::kDisplay, fonts::kText, fonts::kDisplay, fonts::kDisplay, fonts::kCjk);
}

bool OmbrelCommon::hasLocalDisplayFont() {
    // This compares font names, so a language that is given the text font counts as well as one
    // with the CJK font.
    return getFontNameForCooper() != fonts::kDisplay;
}

std::vector<MenuItemPtr> OmbrelCommon::createContainerAppsMenuItems() {
    std::vector<MenuItemPtr> items;
    for (const App& app : kOtherApps)
        items.push_back(
            createSinkingButton(createPicture(app.picture), withClick([app] { NativeBridge::openUrl(app.link); })));
    return items;
}

} // namespace ombrel
