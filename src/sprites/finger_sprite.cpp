// Turns a finger towards its target, and moves it.
#include "sprites/finger_sprite.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "sprites/part_support.h"

namespace ombrel {

namespace {

// Settles which side of its target a finger stands on, turns it to match, and builds its endless
// animations. The directions are fixed at creation from the target's fractions, and the signs
// derived from them steer the bobbing. Dragging uses the path instead and returns to the position
// that the finger has when the animation is started, so the caller has to place it before that.
constexpr float kFadeTime = 0.5f;
constexpr float kBobTime = 0.5f;
constexpr float kBobShare = 0.1f;
constexpr float kBobRate = 1.5f;
// The time of one leg whatever its length, so the finger moves faster along a long leg than along
// a short one.
constexpr float kLegTime = 1;
constexpr float kRestTime = 0.5f;

/// A finger comes from the upper left, unless its target is too near that edge.
constexpr float kLeftMargin = 0.25f;
constexpr float kTopMargin = 0.75f;

} // namespace

std::shared_ptr<FingerSprite> FingerSprite::create(const std::string& frameName, Vec2 target, FingerDirectionX x,
                                                   FingerDirectionY y) {
    return make<FingerSprite>(frameName, target, x, y);
}

bool FingerSprite::init(const std::string& frameName, Vec2 target, FingerDirectionX x, FingerDirectionY y) {
    if (!initWithSpriteFrameName(frameName))
        return false;
    directionX = x;
    directionY = y;
    // A target at exactly 0.25 already puts the finger on the right; one at 0.3 leaves it on the
    // left.
    if (x == FingerDirectionX::Auto)
        directionX = target.x > kLeftMargin ? FingerDirectionX::Left : FingerDirectionX::Right;
    if (y == FingerDirectionY::Auto)
        directionY = target.y > kTopMargin ? FingerDirectionY::Below : FingerDirectionY::Above;
    OMBREL_LOG("指direction %d:%d", static_cast<int>(directionX), static_cast<int>(directionY));

    // The four corners are a quarter turn apart: 45 at the upper left, 135 at the upper right, 225
    // at the lower right, and -45, the same as 315, at the lower left.
    const bool above = directionY == FingerDirectionY::Above;
    if (directionX == FingerDirectionX::Right)
        setRotation(above ? 135 : 225);
    else
        setRotation(above ? 45 : -45);
    return true;
}

Vec2 FingerSprite::getSigns() const {
    // Anything but Right and Above counts as -1, so an automatic direction set later would read as
    // left or below.
    return {directionX == FingerDirectionX::Right ? 1.0f : -1.0f, directionY == FingerDirectionY::Above ? 1.0f : -1.0f};
}

void FingerSprite::pointAnimate() {
    // Measured on the bounding box, so the node's scale counts. At a width of 50, a finger at the
    // upper left moves by -5 and 5.
    const Vec2 away = getSigns() * (kBobShare * getBoundingBox().size.width);
    // The second move undoes the first, so that the endless repetition does not drift.
    const auto bob = act::sequence({
        act::easeIn(act::moveBy(kBobTime, away), kBobRate),
        act::easeOut(act::moveBy(kBobTime, -away), kBobRate),
    });
    setOpacity(0);
    runAction(act::spawn({act::fadeIn(kFadeTime), act::forever(bob)}));
}

void FingerSprite::dragAnimate(const std::vector<Vec2>& path, const Node& parentNode) {
    if (path.empty())
        return;
    ActionList legs;
    // Only the differences between points matter. From x 0.2 to 0.5 in a parent 200 wide, the
    // finger moves 60 to the right of wherever it stands.
    for (std::size_t i = 1; i < path.size(); ++i)
        legs.push_back(act::moveBy(kLegTime, parentNode.getContentSize().at(path[i] - path[i - 1])));
    setOpacity(0);
    runAction(act::forever(act::sequence({
        act::fadeIn(kFadeTime),
        act::sequence(legs),
        act::fadeOut(kFadeTime),
        act::delay(kRestTime),
        act::moveTo(0, getPosition()),
    })));
}

void FingerSprite::dragAnimate(const VariantList& path, const Node& parentNode) {
    dragAnimate(pointsOf(path), parentNode);
}

} // namespace ombrel
