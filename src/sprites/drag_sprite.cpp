// The measures of a drag piece and how it follows the finger.
#include "sprites/drag_sprite.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "sprites/part_support.h"

namespace ombrel {

namespace {

constexpr float kLiftTime = 0.1f;

} // namespace

std::shared_ptr<DragSprite> DragSprite::create(const VariantMap& entry, const Variant& answer, Size parentSize) {
    return make<DragSprite>(entry, answer, parentSize);
}

bool DragSprite::init(const VariantMap& entry, const Variant& answer, Size parentSize) {
    if (isFlagSet(answer["enFlagID"].asFloat()) && entry.has("end_filename")) {
        // Touches still reach a piece that is in its place, so its borders close in on it and hold it there.
        defaultPosition = parentSize.center();
        borderLeft = borderRight = defaultPosition.x;
        borderBottom = borderTop = defaultPosition.y;
        setPosition(defaultPosition);
        return initWithSpriteFileName(entry["end_filename"].asString());
    }

    const auto [width, height] = parentSize;
    defaultPosition = parentSize.at(pointOf(entry));
    selectedDistance = parentSize.at(pointOf(entry["selected_distance"].asMap()));
    endRect = {parentSize.at(entry["end_x"].asFloat(), entry["end_y"].asFloat()),
               {width * entry["end_width"].asFloat(), height * entry["end_height"].asFloat()}};
    endFileName = entry["end_filename"].asString();
    borderLeft = width * floatOr(entry, "border_left", 0);
    borderRight = width * floatOr(entry, "border_right", 1);
    borderBottom = height * floatOr(entry, "border_bottom", 0);
    borderTop = height * floatOr(entry, "border_top", 1);
    setPosition(defaultPosition);
    return initWithSpriteFileName(entry["name"].asString());
}

void DragSprite::drag(Vec2 touch, Vec2 start, bool began) {
    stopAllActions();
    if (began)
        return runAction(act::moveBy(kLiftTime, selectedDistance));

    // Not a clamp: the data may cross the borders, and then the left and the bottom one hold.
    const Vec2 wanted = defaultPosition + (touch - start) * divide(1, getScale()) + selectedDistance;
    setPosition(std::max(borderLeft, std::min(wanted.x, borderRight)),
                std::max(borderBottom, std::min(wanted.y, borderTop)));
}

} // namespace ombrel
