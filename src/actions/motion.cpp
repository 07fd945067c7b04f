// Bounces, jumps, swings and paths.
#include <cmath>
#include <utility>

#include "actions/custom_action_manager.h"
#include "actions/names.h"
#include "engine/base/numeric.h"
#include "engine/scene/clipping_node.h"

namespace ombrel {
namespace {

/// The ease of the motions whose caller gives none.
constexpr float kRate = 1.5f;

/// A swing's cycle, from its first leg, the sound at its first turn and whatever brings the picture back to rest.
ActionPtr swing(const NodePtr& picture, ActionPtr out, ActionPtr sound, ActionPtr back, std::uint32_t times) {
    // The legs are relative, so the way back must undo the way out exactly; any remainder would
    // add up with each repeat.
    return act::on(picture, act::repeat(act::sequence({std::move(out), std::move(sound), std::move(back)}), times));
}

ActionPtr turn(float time, float angle, float rate) {
    return act::easeInOut(act::rotateBy(time, angle), rate);
}

ActionPtr shift(float time, Vec2 offset, float rate) {
    return act::easeInOut(act::moveBy(time, offset), rate);
}

} // namespace

// The scale is read when the action is built, not when it runs, so a picture rescaled in between
// bounces back to the old size. Without a picture, 1 stands in.
ActionPtr CustomActionManager::createBounceAction(const NodePtr& picture, float time, float amount) {
    return createBounceAction(picture, time, amount, picture ? picture->getScale() : 1);
}

ActionPtr CustomActionManager::createBounceAction(const NodePtr& picture, float time, float amount, float base) {
    const float squeezed = base * (1 - amount / 2);
    const auto bounce = act::sequence({
        act::easeIn(act::scaleTo(time, base * (1 + amount), squeezed), kRate),
        act::easeOut(act::scaleTo(time, squeezed, base * (1 + amount / 2)), kRate),
        act::scaleTo(time / 2, base),
    });
    return act::on(picture, bounce);
}

// The three legs take 0.4, 0.4 and 0.2 of the time. From 0.25 to 1 with amount 0.1, midway is 0.5:
// the picture passes 0.45 by 0.55, overshoots to 1.1 by 0.9 and settles at 1. The from value
// serves to find midway and isn't set on the picture. Its sign is kept, so a mirrored picture
// going from -0.25 to -1 passes -0.5 and doesn't flip.
ActionPtr CustomActionManager::createBounceActionToTargetScale(const NodePtr& picture, float time, float amount,
                                                               float target, float rate, float from) {
    // The geometric mean, in a form that also holds for a picture that grows from nothing.
    const float midway = std::copysign(std::sqrt(std::abs(target * from)), from);
    const auto bounce = act::sequence({
        act::easeIn(act::scaleTo(0.4f * time, (1 - amount) * midway, (1 + amount) * midway), rate),
        act::easeOut(act::scaleTo(0.4f * time, (1 + amount) * target, (1 - amount) * target), rate),
        act::easeOut(act::scaleTo(0.2f * time, target), rate),
    });
    return act::on(picture, bounce);
}

// The crouch squeezes the height to 92 percent, and the leap restores it in its first 0.1 seconds.
// Both axes are kept apart, so an unevenly scaled or mirrored picture keeps its shape. The jump
// itself starts after 0.35 seconds, which come on top of the given time.
ActionPtr CustomActionManager::bounceJumpToAction(const NodePtr& picture, Vec2 to, float time, float height,
                                                  const JumpOptions& options) {
    const Vec2 scale = picture ? Vec2{picture->getScaleX(), picture->getScaleY()} : Vec2{1, 1};
    const auto crouch = act::scaleTo(0.2f, scale.x, scale.y * 0.92f);
    const auto leap = act::spawn({
        act::scaleTo(0.1f, scale.x, scale.y),
        act::jumpTo(time, to, height, options.jumps),
        createSoundAction(options.sound, options.showType),
    });
    return act::on(picture, act::sequence({crouch, act::delay(0.15f), leap}));
}

ActionPtr CustomActionManager::bounceJumpToAction(const NodePtr& picture, Vec2 anchor, Vec2 to, const Node& parent,
                                                  float time, float height, const JumpOptions& options) {
    // Re-anchoring happens at once, while the action is built, and before the other overload reads
    // the scale. The crouch then squeezes towards this anchor, and the landing point is where the
    // anchor comes down.
    transformToAnchorSprite(parent, picture, anchor);
    return bounceJumpToAction(picture, to, time, height, options);
}

// A hop on the spot, landing at the anchor's own place in the parent. In a parent 600 high it
// rises 60, and crouch, wait and jump take 0.2 + 0.15 + 0.24 = 0.59 seconds. The sound is part of
// the hop, so it repeats too.
ActionPtr CustomActionManager::bounceJumpAction(const NodePtr& picture, Vec2 anchor, const Node& parent,
                                                const std::string& sound, std::uint32_t times, ShowType showType) {
    const Size size = parent.getContentSize();
    const auto hop = bounceJumpToAction(picture, anchor, size.at(anchor), parent, 0.24f, 0.1f * size.height,
                                        {.sound = sound, .showType = showType});
    return act::repeat(hop, times);
}

// A height of 40 rises 40 and falls 40, so repeated jumps start from the same level.
ActionPtr CustomActionManager::jumpAction(float height, float time, const NodePtr& picture, float rate,
                                          std::uint32_t times) {
    return jumpAction(Vec2{0, height}, time, picture, rate, times);
}

ActionPtr CustomActionManager::jumpAction(Vec2 offset, float time, const NodePtr& picture, float rate,
                                          std::uint32_t times) {
    const Vec2 top{offset.x / 2, offset.y};
    // Slowing on the way up and speeding up on the way down imitates gravity. Each leg takes the
    // full time, so a jump lasts twice that.
    const auto up = act::easeOut(act::moveBy(time, top), rate);
    const auto down = act::easeIn(act::moveBy(time, -top), rate);
    return act::on(picture, act::repeat(act::sequence({up, down}), times));
}

// With both sides, an angle of 10 goes to 10, then -10, then 0. The long middle leg gets double
// time to keep the pace, so the cycle lasts four times the given time instead of two.
ActionPtr CustomActionManager::swingAction(float angle, float time, const NodePtr& picture, float rate,
                                           const SwingOptions& options) {
    // The one-sided return starts slowly and is fastest at rest, mirroring the way out.
    const auto back = options.both ? act::sequence({turn(2 * time, -2 * angle, rate), turn(time, angle, rate)})
                                   : act::easeIn(act::rotateBy(time, -angle), rate);
    return swing(picture, act::easeOut(act::rotateBy(time, angle), rate),
                 createSoundAction(options.sound, options.showType), back, options.times);
}

// Works like the turning swing, but shifts the picture: with both sides, an offset of (30, 0)
// leads to +30, -30 and back to 0. A sway has no sound and passes null in its place.
ActionPtr CustomActionManager::swingAction(Vec2 offset, float time, const NodePtr& picture, float rate,
                                           const SwayOptions& options) {
    const auto back = options.both ? act::sequence({shift(2 * time, offset * -2, rate), shift(time, offset, rate)})
                                   : shift(time, -offset, rate);
    return swing(picture, shift(time, offset, rate), nullptr, back, options.times);
}

// The first leg runs once, from rest to one extreme. The loop then goes between the extremes, for
// an angle of 5 from 5 to -5 and back, so a round adds up to zero and the swing doesn't drift. The
// action never ends, so a step placed after it in a sequence would never come.
ActionPtr CustomActionManager::swingActionForever(float angle, float time, const NodePtr& picture, float rate) {
    const auto toAndFro = act::sequence({turn(2 * time, -2 * angle, rate), turn(2 * time, 2 * angle, rate)});
    return act::on(picture, act::sequence({act::easeOut(act::rotateBy(time, angle), rate), act::forever(toAndFro)}));
}

ActionPtr CustomActionManager::swingActionForever(Vec2 offset, float time, const NodePtr& picture, float rate) {
    const auto toAndFro = act::sequence({shift(2 * time, offset * -2, rate), shift(2 * time, offset * 2, rate)});
    return act::on(picture, act::sequence({shift(time, offset, rate), act::forever(toAndFro)}));
}

// The skews are absolute, so repeats can't drift. From the second round on, the first leg crosses
// from skew to -skew. With its two pauses a round takes three times the given time.
ActionPtr CustomActionManager::skewAction(const NodePtr& picture, float time, float skew, std::uint32_t times) {
    const auto wobble = act::sequence({
        act::easeOut(act::skewTo(time, -skew, 0), kRate),
        act::delay(time / 2),
        act::easeIn(act::skewTo(time, skew, 0), kRate),
        act::delay(time / 2),
    });
    return act::on(picture, act::repeat(wobble, times));
}

// Points are fractions of the reference's content size. The total is shared equally among the
// segments whatever their length, so a short curve is travelled more slowly: two segments in 3
// seconds get 1.5 each. The segments' ends are positions, not offsets.
ActionPtr CustomActionManager::bezierActions(const Node& reference, const std::vector<act::Bezier>& segments,
                                             float total) {
    const Size size = reference.getContentSize();
    const float time = divide(total, static_cast<float>(segments.size()));
    ActionList moves;
    for (const auto& [control1, control2, end] : segments)
        moves.push_back(act::bezierTo(time, {size.at(control1), size.at(control2), size.at(end)}));
    return act::sequence(std::move(moves));
}

// The points run control, control, end, and so on, with the last end given apart. Five points plus
// the end make two segments. The count must therefore be two more than a multiple of three: with
// four points, the last one and the end itself would be left out.
std::vector<act::Bezier> CustomActionManager::createBezierPoses(std::vector<Vec2> points, Vec2 end) {
    points.push_back(end);
    std::vector<act::Bezier> segments;
    // Adding to the index instead of subtracting from the size keeps a short list from wrapping
    // around below zero.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        segments.push_back({points[i], points[i + 1], points[i + 2]});
    return segments;
}

// The move is a position when absolute and an offset otherwise. Halving the stroke's time gives
// one leg out and one back: in a one-sided sway, 3 strokes in 6 seconds have legs of 1 second and
// fill the whole move. The outer ease covers both, so strokes and travel speed up together.
ActionPtr CustomActionManager::swimAction(const NodePtr& picture, float time, float strokes, bool absolute, Vec2 move,
                                          Vec2 sway) {
    const auto swim = act::spawn({
        absolute ? act::moveTo(time, move) : act::moveBy(time, move),
        swingAction(sway, divide(time, strokes) / 2, picture, kRate, {.times = saturate<std::uint32_t>(strokes)}),
    });
    return act::on(picture, act::easeIn(swim, kRate));
}

// The pieces are set up at once, and the returned action then fades in the view, waits, plays the
// sound, drops the piece and lets it hop twice by a hundredth of the height. In a parent 500 high,
// a drop of 1.5 starts the piece at 750 and lands it at 250.
ActionPtr CustomActionManager::fallAction(Node& parent, const NodePtr& view, int back, const std::string& part,
                                          const std::string& sound, float drop) {
    const Size size = parent.getContentSize();
    const auto piece = createSpriteToCenter(supName(back, part), parent, {});
    if (view && piece) {
        piece->setPositionY(size.height * drop);
        // Inside the clipping node the piece shows only where the clip picture lets it, so it can
        // wait above the opening unseen.
        createClippingNodeToCenter(supName(back, "clip"), *view)->addChild(piece);
    }
    return act::sequence({
        act::on(view, act::fadeIn(0.6f)),
        act::delay(0.4f),
        createSoundAction(sound),
        act::on(piece, act::easeIn(act::moveTo(0.2f, size.center()), 2)),
        act::on(piece, act::jumpTo(0.2f, size.center(), 0.01f * size.height, 2)),
    });
}

ActionPtr CustomActionManager::fallAction(Node& parent, int back, const std::string& part, const std::string& sound) {
    return fallAction(parent, createBackView(back, parent), back, part, sound);
}

} // namespace ombrel
