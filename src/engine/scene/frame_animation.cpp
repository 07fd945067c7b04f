// The action that shows sprite frames one after another.
#include "engine/scene/frame_animation.h"

#include <utility>

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"

namespace ombrel::act {
namespace {

ActionPtr withSprite(std::function<void(Sprite&)> function) {
    return withTarget([function = std::move(function)](Node& target) {
        // On another kind of node the step does nothing, but the sequence around it still runs its
        // course.
        if (auto* sprite = dynamic_cast<Sprite*>(&target))
            function(*sprite);
    });
}

/// Calls and delays, unlike a tween, let the frame loop sleep between two pictures.
ActionPtr showFrames(const FrameAnimation& animation) {
    ActionList steps;
    // The last frame gets its delay too, so it is seen as long as the others before the next loop
    // or the end. Four frames at 0.1 s take 0.4 s a loop. Each step holds its frame, so the
    // caller's `animation` may go.
    for (const SpriteFramePtr& frame : animation.frames) {
        steps.push_back(withSprite([frame](Sprite& sprite) { sprite.setSpriteFrame(frame); }));
        steps.push_back(delay(animation.frameDelay));
    }
    return repeat(sequence(std::move(steps)), animation.loops);
}

/// Runs an action, and gives the sprite back the frame that it had before.
class FrameRestorer final : public Action {
public:
    explicit FrameRestorer(ActionPtr action) : inner(std::move(action)) {}

    // The two steps that `Run` adds are mere calls, so the duration is that of the inner action.
    double getDuration() const override { return inner->getDuration(); }
    std::unique_ptr<Playback> start(const std::weak_ptr<Node>& target) const override {
        // Each start gets its own `Run` and so its own saved frame, which lets one action play on
        // several sprites.
        return std::make_unique<Run>(inner, target);
    }

private:
    class Run final : public Playback {
    public:
        // The steps point back to this object, so it must stay at one address, as it does behind
        // the `unique_ptr` from `start`. The original frame is saved by the first step and given
        // back by the last, so a playback dropped midway leaves the sprite as it is.
        Run(const ActionPtr& inner, const std::weak_ptr<Node>& target)
            : steps(sequence({withSprite([this](Sprite& sprite) { original = sprite.getSpriteFrame(); }), inner,
                              withSprite([this](Sprite& sprite) { sprite.setSpriteFrame(original); })})),
              playback(steps->start(target)) {}

        std::optional<double> advance(double seconds, const Context& context) override {
            return playback->advance(seconds, context);
        }
        double getQuietTime() const override { return playback->getQuietTime(); }

    private:
        // The order of these members matters: `playback` is started from `steps`, and the steps
        // write to `original`.
        SpriteFramePtr original;
        ActionPtr steps;
        std::unique_ptr<Playback> playback;
    };

    ActionPtr inner;
};

} // namespace

ActionPtr animate(const FrameAnimation& animation) {
    const ActionPtr frames = showFrames(animation);
    return animation.restoresOriginalFrame ? std::make_shared<FrameRestorer>(frames) : frames;
}

} // namespace ombrel::act
