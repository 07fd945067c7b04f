// Shows the title's authors which view they are looking at, and where its touch areas lie.
#include <cmath>

#include "core/common.h"
#include "core/theme.h"
#include "engine/action/actions.h"
#include "engine/base/format.h"
#include "engine/scene/draw_node.h"
#include "engine/text/label.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

constexpr char kLabelName[] = "debugNameLabel";
constexpr int kOverlayZOrder = 100;
constexpr float kBorderWidth = 5;
constexpr ColorF kAreaColor{0.8f, 0, 0, 0.5f};
constexpr float kFlashTime = 0.3f;

// The label is found again by its name, so a second call on the same picture changes the text and
// leaves the label where it first stood. Both kinds of debug text share that name, so a picture
// carries one of them at a time.
void showName(Node& picture, const std::string& text, Vec2 place) {
    auto label = picture.getChildByName<Label>(kLabelName);
    if (!label) {
        label = Label::create({}, fonts::kText, 0.08f * picture.getContentSize().height);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(picture.getContentSize().at(place));
        label->setTextColor(colors::kBlack);
        label->enableOutline(withAlpha(colors::kWhite), kBorderWidth);
        label->setBold(true);
        label->setName(kLabelName);
        picture.addChild(label, kOverlayZOrder);
    }
    label->setString(text);
}

// Gives the corners of a touch area in the view's units. A positive radius, a fraction of the
// width, makes a circle around the origin; otherwise the width and height make a rectangle, its
// corners listed in order around the edge so that the outline does not cross itself.
std::vector<Vec2> traceArea(const VariantMap& area, Size size) {
    const Vec2 origin = size.at(pointOf(area));
    const float radius = area["radius"].asFloat() * size.width;
    if (radius <= 0) {
        const Vec2 far = origin + size.at(area["width"].asFloat(), area["height"].asFloat());
        return {origin, {far.x, origin.y}, far, {origin.x, far.y}};
    }

    constexpr int kCorners = 50;
    constexpr int kFirstAngle = 45;
    std::vector<Vec2> outline;
    for (int i = 0; i < kCorners; ++i) {
        // Multiplying before dividing spreads the rounding over the circle: the angles run 45, 52,
        // 59 and so on up to 397. Dividing first would give steps of 7 degrees and leave a wider
        // gap at the end.
        const int wholeDegrees = kFirstAngle + i * 360 / kCorners;
        const float angle = toRadians(static_cast<float>(wholeDegrees));
        outline.push_back(origin + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return outline;
}

} // namespace

void SupplementsManager::createDebugLabel(Node& picture, int itemID) {
    Common::performProcessForDebug([&] { showName(picture, format("item_%d", itemID), {0.07f, 0.92f}); });
}

void SupplementsManager::showBackName(Node& view, int back) {
    Common::performProcessForDebug([&] { showName(view, format("back_%d", back), {0.03f, 0.15f}); });
}

void SupplementsManager::addDebugSprite(Node& view, const VariantMap& area) {
    addTouchAreaSprite(view, nullptr, area, /*outlined=*/false)
        ->runAction(act::sequence({act::fadeOut(kFlashTime), act::removeSelf()}));
}

// A node passed in is cleared and drawn again; without one, a new node is created and added to the
// view. The node is returned so that the caller can hand it back next time or run an action on it.
std::shared_ptr<DrawNode> SupplementsManager::addTouchAreaSprite(Node& view, std::shared_ptr<DrawNode> drawNode,
                                                                 const VariantMap& area, bool outlined) {
    if (drawNode) {
        drawNode->clear();
    } else {
        drawNode = DrawNode::create();
        view.addChild(drawNode);
    }
    // The bounding box includes the view's scale, while a child draws in unscaled units. A view
    // 300 wide at scale 0.5 has a box of 150, and dividing by the scale gives 300 again.
    const Size size = view.getBoundingBox().size * divide(1, view.getScale());
    drawNode->drawPolygon(traceArea(area, size), kAreaColor, kBorderWidth, {0, 0, 0, outlined ? 1.0f : 0.0f});
    if (outlined)
        drawNode->setLocalZOrder(kOverlayZOrder);
    return drawNode;
}

} // namespace ombrel
