// Confetti and fireworks.
#include <array>

#include "actions/custom_action_manager.h"
#include "actions/particle_step.h"
#include "core/common.h"
#include "engine/scene/clipping_node.h"

namespace ombrel {
namespace {

// Builds confetti and fireworks out of particle systems. Each setup function returns a closure
// holding its colour or firework, which places and tunes the emitter it is given. The clear
// picture puts confetti in a clipped window over a tag. A firework is a timed sequence of a rising
// meteor and a burst, and the overload with a reference node only works out its sizes before
// handing on to the other one.
constexpr std::array kConfettiColors{"3681a8", "dd7672", "1da481", "6db134", "f0a85c", "d3146c"};
// Shared by the meteor's emission, its movement and the wait before the burst, so that all three
// end together.
constexpr float kRiseTime = 2;

ParticleSetup confetti(Color3 color) {
    const auto fraction = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    const ColorF tint{fraction(color.r), fraction(color.g), fraction(color.b), 1};
    return [tint](ParticleSystem& system, Emitter& emitter, Size area) {
        const float size = 0.035f * area.width;
        // Starts one particle size above the top edge, so that pieces fall into the area rather
        // than appear inside it.
        system.setPosition(area.width / 2, area.height + size);
        emitter.positionVariance = area.at(0.8f, 0);
        emitter.startSize = {size, 0.005f * area.width};
        // Setting only `value` keeps the variance that the emitter already has.
        emitter.endSize.value = size;
        emitter.speed.value = 0.2f * area.height;
        emitter.startColor.value = tint;
        emitter.endColor.value = tint;
    };
}

ParticleSetup meteor(const Firework& firework) {
    return [firework](ParticleSystem& system, Emitter& emitter, Size /*area*/) {
        const float size = 0.9f * firework.size;
        emitter.startColor.value = firework.color;
        emitter.startSize = {size, 0.1f * size};
        emitter.endSize.value = 0;
        emitter.life = {0.3f, 0};
        emitter.duration = kRiseTime;
        // Must come before the move below, which adds this variance to its target: with x at 0 the
        // meteor rises to a point straight above or at the burst, not beside it.
        emitter.positionVariance.x = 0;
        system.setPosition(firework.from);
        system.runAction(act::easeOut(act::moveTo(kRiseTime, firework.to + emitter.positionVariance), 3));
    };
}

ParticleSetup burst(const Firework& firework) {
    return [firework](ParticleSystem& system, Emitter& emitter, Size /*area*/) {
        system.setPosition(firework.to);
        emitter.startColor.value = firework.color;
        emitter.startSize = {firework.size, 0.1f * firework.size};
        emitter.endSize = {0.9f * firework.size, 0};
        emitter.life.value = 1.3f;
        emitter.gravity = firework.gravity;
        // The variance exceeds the speed itself, so particles fill the burst instead of forming a
        // ring: 40 gives 40 ± 50.
        emitter.speed = {firework.burstSpeed, 1.25f * firework.burstSpeed};
    };
}

} // namespace

// A tint belongs to a whole system, so each colour gets a system of its own.
void CustomActionManager::clearParticleAction(Node& node) {
    for (const auto* color : kConfettiColors)
        addParticles(node, "particle_texture.plist", confetti(Common::getColorFromHex(color)));
}

SpritePtr CustomActionManager::createClearPicture() {
    const auto tag = Sprite::createWithSpriteFrameName("tag_alert.png");
    if (!tag)
        return nullptr;
    // Twice as wide as the tag is high: a height of 100 gives a box of 200 by 100.
    const Size size{2 * tag->getContentSize().height, tag->getContentSize().height};
    auto box = Sprite::createRectangle(size);
    // Lets a fade of the box reach the tag and the window inside it.
    box->setCascadeOpacityEnabled(true);
    tag->setPosition(size.center());
    box->addChild(tag);

    const auto stencil = Sprite::createRectangle(size, colors::kBlack);
    stencil->setPosition(size.center());
    const auto window = ClippingNode::create(stencil, {.alphaThreshold = 0.0f});
    // Set before the confetti is added, because its setup places and sizes the pieces by an area.
    window->setContentSize(size);
    clearParticleAction(*window);
    // Added after the tag, so the confetti is drawn over it.
    box->addChild(window);
    return box;
}

ActionPtr CustomActionManager::showFirework(const NodePtr& parent, const Firework& firework, FireworkSounds sounds) {
    return act::sequence({
        particleStep(parent, "particle_meteor.plist", meteor(firework)),
        sounds.rise ? createSoundAction("hanabi_pyuu.mp3", sounds.showType) : nullptr,
        act::delay(kRiseTime),
        sounds.burst ? createSoundAction("hanabi_don.mp3", sounds.showType) : nullptr,
        particleStep(parent, "particle_hanabi.plist", burst(firework)),
        act::delay(0.1f),
    });
}

ActionPtr CustomActionManager::showFirework(const NodePtr& parent, const Node& reference, ColorF color, Vec2 from,
                                            Vec2 to, FireworkSounds sounds) {
    // A reference 840 wide gives a burst speed of 60 and a size of 14. Gravity stays the same at
    // every width.
    const float width = reference.getContentSize().width;
    return showFirework(
        parent,
        {.color = color, .from = from, .to = to, .burstSpeed = width / 14, .gravity = {0, -50}, .size = width / 60},
        sounds);
}

} // namespace ombrel
