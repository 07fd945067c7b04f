// Answer replays, black-outs, the sleeper's balloon, and pictures that wave, run or blink.
#include <cmath>
#include <utility>

#include "actions/answer_digits.h"
#include "actions/custom_action_manager.h"
#include "core/placeholder.h"
#include "data/data_manager.h"
#include "engine/base/numeric.h"
#include "engine/scene/frame_animation.h"
#include "engine/scene/grid_node.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

// The cover joins the parent as soon as this is called, not when an action runs, and stays
// invisible at opacity 0 until a fade raises it. No builder here removes it afterwards.
NodePtr addCover(Node& parent, const std::string& name, int zOrder) {
    auto cover = Sprite::createRectangle(parent.getContentSize(), colors::kBlack);
    cover->setName(name);
    cover->setPosition(parent.getContentSize().center());
    cover->setOpacity(0);
    parent.addChild(cover, zOrder);
    return cover;
}

// The sound comes after the fade-in, so it starts on a fully black picture. The hold then keeps it
// black before whatever step follows.
ActionPtr darken(const NodePtr& cover, const BlackOut& blackOut) {
    return act::sequence({
        act::on(cover, act::fadeIn(blackOut.in)),
        Kit::createSoundAction(blackOut.sound),
        act::delay(blackOut.hold),
    });
}

// Tiles and amplitude are fractions of the parent's width, the vertical tile value included, so
// equal fractions give equal values on a parent that isn't square. Rounding up keeps a small
// positive fraction from becoming zero: 0.03 of a width of 250 is 7.5 and gives 8.
GridWaves measureWaves(const Node& parent, const WaveOptions& options) {
    const float width = parent.getContentSize().width;
    const auto tiles = [width](float fraction) { return saturate<int>(std::ceil(fraction * width)); };
    return {.duration = options.time,
            .grid = {tiles(options.grid.width), tiles(options.grid.height)},
            .waves = options.waves,
            .amplitude = options.amplitude * width};
}

// The effect runs on the grid node, because grid effects distort what such a node draws. The grid
// is the parent's direct child under this name, while the caller gets the picture inside it.
// Without a picture the effect is dropped and no grid is added.
SpritePtr addThroughGrid(Node& parent, const std::string& name, ActionPtr effect) {
    auto picture = Kit::createSpriteToCenter(name, parent, {});
    if (!picture)
        return nullptr;
    const auto grid = GridNode::create();
    grid->setName(name);
    // Lets a fade of the grid reach the picture inside it.
    grid->setCascadeOpacityEnabled(true);
    grid->addChild(picture);
    grid->runAction(std::move(effect));
    parent.addChild(grid);
    return picture;
}

} // namespace

// The pause is split between both ends of the round. With a loopPause of 2 the first round starts
// after 1 second, and later rounds are 2 seconds apart, half from the old round and half from the
// new.
ActionPtr CustomActionManager::backActionForAnswer(const ActionList& steps, const ReplayOptions& options) {
    const auto pause = act::delay(options.loopPause / 2);
    return act::forever(act::sequence({pause, options.first, act::sequence(steps), options.last, pause}));
}

// A digit is an index into the actions, so the answer 102 plays actions 1, 0 and 2, with a
// stepPause after each.
ActionPtr CustomActionManager::backActionForAnswer(std::string_view answer, const ActionList& actions,
                                                   const ReplayOptions& options) {
    ActionList steps;
    for (const int digit : digitsOf(answer)) {
        // A digit beyond the list plays nothing but still gets its pause, so the rhythm of the
        // replay holds. With three actions, digit 5 is such a case.
        if (digit < std::ssize(actions))
            steps.push_back(actions[static_cast<std::size_t>(digit)]);
        steps.push_back(act::delay(options.stepPause));
    }
    return backActionForAnswer(steps, options);
}

// The answer is read when the action is built, so a later change to it doesn't reach a replay that
// is already running.
ActionPtr CustomActionManager::backActionForAnswer(int back, std::string_view section, const ActionList& actions,
                                                   const ReplayOptions& options) {
    return backActionForAnswer(DataManager::sharedManager().getAnswerString(back, section), actions, options);
}

// Ends in the dark: no fade-out follows, and the cover remains in the parent under the given name.
ActionPtr CustomActionManager::moveBlackAction(Node& parent, const std::string& name, const BlackOut& blackOut) {
    return darken(addCover(parent, name, blackOut.zOrder), blackOut);
}

// The middle action runs while the cover is opaque. The fade-out must use the same cover, which is
// why it is kept here instead of calling moveBlackAction.
ActionPtr CustomActionManager::darkeningActionWithBlackingAction(Node& parent, const BlackOut& blackOut,
                                                                 const ActionPtr& middle) {
    const auto cover = addCover(parent, "blackName", blackOut.zOrder);
    return act::sequence({darken(cover, blackOut), middle, act::on(cover, act::fadeOut(blackOut.out))});
}

// The view is created right away, but its opacity jumps to 255 only in the middle step, when the
// cover is black. Its z order has to stay below that of the cover, or the jump would be seen.
ActionPtr CustomActionManager::darkeningActionWithTransBackNum(Node& parent, int back, const BlackOut& blackOut,
                                                               int viewZOrder) {
    const auto view = createBackView(back, parent);
    if (view)
        view->setLocalZOrder(viewZOrder);
    const auto reveal = act::withTarget([](Node& shown) { shown.setOpacity(255); });
    return darkeningActionWithBlackingAction(parent, blackOut, act::on(view, reveal));
}

// Apart from any time the sound step takes, the new view is set after 0.4 + 0.7 = 1.1 seconds and
// is clear of black after 1.7.
ActionPtr CustomActionManager::moveBackWithBlackOut(Node& parent, int back, const std::string& sound) {
    return darkeningActionWithTransBackNum(parent, back, {.sound = sound, .in = 0.4f, .hold = 0.7f, .out = 0.6f});
}

// One breath takes twice the time plus the hold, besides the sound step. The opacity isn't lowered
// again on the way down, so from the second breath on the fade starts and ends at 200.
ActionPtr CustomActionManager::balloonSingleAction(const NodePtr& balloon, float time, float rest, float swell,
                                                   ShowType showType, float hold) {
    constexpr float kRate = 1.25f;
    constexpr std::uint8_t kOpacity = 200;
    const auto breath = act::sequence({
        createSoundAction("snoring.mp3", showType),
        act::easeInOut(act::spawn({act::scaleTo(time, swell), act::fadeTo(time, kOpacity)}), kRate),
        act::delay(hold),
        act::easeInOut(act::scaleTo(time, rest), kRate),
    });
    return act::on(balloon, breath);
}

ActionPtr CustomActionManager::balloonAction(Node& parent, const Pivot& balloon, float time, ShowType showType) {
    const auto picture = createAnchorSprite(balloon.name, balloon.anchor, parent, kHidden);
    if (!picture)
        return nullptr;
    // Read before the picture is shrunk, since all later scales are shares of it.
    const float full = picture->getScale();
    picture->setScale(0.01f * full);
    picture->setLocalZOrder(1);
    // The first breath grows from a hundredth of the size; later ones move between 0.3 and the
    // full size. The opening delay stands outside the loop, so it runs once.
    const auto breath = balloonSingleAction(picture, time, 0.3f * full, full, showType);
    return act::sequence({act::delay(0.3f), act::forever(breath)});
}

// The delay comes once, before the repeats: a delay of 1 with three waves of 2 seconds takes 7
// seconds. The effect is started here, so the caller has nothing to run.
SpritePtr CustomActionManager::createWaveSprite(Node& parent, const std::string& name, const WaveOptions& options,
                                                float delay, bool horizontal, bool vertical) {
    const auto waves = act::waves(measureWaves(parent, options), horizontal, vertical);
    return addThroughGrid(parent, name, act::sequence({act::delay(delay), act::repeat(waves, options.times)}));
}

SpritePtr CustomActionManager::createWave3DSprite(Node& parent, const std::string& name, const WaveOptions& options) {
    return addThroughGrid(parent, name, act::repeat(act::waves3D(measureWaves(parent, options)), options.times));
}

// The center is a fraction of the parent's bounding box and the radius a fraction of that box's
// width. The box includes the parent's own scale, unlike the content size that measureWaves uses.
SpritePtr CustomActionManager::createRipple3DSprite(Node& parent, const std::string& name, const WaveOptions& options,
                                                    Vec2 center, float radius) {
    const Size box = parent.getBoundingBox().size;
    // For a parent anchored at its middle, this is its middle in world space. With that at (400,
    // 300), a box of 200 by 100 and a center of (0.25, 0.5), the ripple starts at (350, 300).
    const Vec2 middle = parent.convertToWorldSpace(parent.getContentSize().at(parent.getAnchorPoint()));
    const auto ripple =
        act::ripple3D(measureWaves(parent, options), middle - box.center() + box.at(center), radius * box.width);
    return addThroughGrid(parent, name, act::repeat(ripple, options.times));
}

// The range includes both ends. Frames 1 to 4 at 0.25 seconds make a pass of 1 second, so a total
// of 3 gives three loops.
FrameAnimation CustomActionManager::createRunAnimation(std::string_view pattern, int first, int last, float total,
                                                       float frameDelay) {
    FrameAnimation animation{.frameDelay = frameDelay, .restoresOriginalFrame = true};
    for (int number = first; number <= last; ++number)
        animation.frames.push_back(EscapeStageSprite::getSpriteFrameForLocalMode(fillPlaceholder(pattern, number)));
    animation.loops = saturate<std::uint32_t>(divide(total, static_cast<float>(animation.frames.size()) * frameDelay));
    return animation;
}

// The ease wraps the whole blink, so it bends the waits as well as the fades without changing the
// total length. When looped, the opening wait returns before each blink.
ActionPtr CustomActionManager::flashHintWithTarget(const NodePtr& picture, const Blink& blink) {
    const auto steps =
        act::sequence({act::delay(blink.wait), act::fadeIn(blink.in), act::delay(blink.hold), act::fadeOut(blink.out)});
    const auto once = act::on(picture, act::easeInOut(steps, 1.2f));
    return blink.forever ? act::forever(once) : once;
}

} // namespace ombrel
