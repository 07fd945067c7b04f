// The simplest actions: waiting, calling, and changing a node over time.
#include <algorithm>

#include "engine/action/actions.h"
#include "engine/action/describe.h"
#include "engine/scene/node.h"

namespace ombrel::act {
namespace {

using Target = std::weak_ptr<Node>;
using Begin = std::function<Tween(Node&)>;

/// Times from data may be negative or no number at all.
double lengthOf(float duration) {
    // A comparison with NaN is false, so NaN ends up as 0 along with the negative times.
    return duration > 0 ? duration : 0;
}

class DelayPlayback final : public Playback {
public:
    explicit DelayPlayback(double duration) : remaining(duration) {}

    std::optional<double> advance(double seconds, const Context&) override {
        remaining -= seconds;
        // The count may pass below zero: a delay of 0.5 given 0.3 twice stands at -0.1 and passes
        // 0.1 on.
        return remaining <= kTimeTolerance ? std::optional(std::max(0.0, -remaining)) : std::nullopt;
    }

    double getQuietTime() const override { return remaining; }

private:
    double remaining;
};

class CallPlayback final : public Playback {
public:
    explicit CallPlayback(const std::function<void()>& function) : function(function) {}

    std::optional<double> advance(double seconds, const Context&) override {
        if (function)
            function();
        // A call takes no time, so the steps after it in a sequence get all of it.
        return seconds;
    }

private:
    const std::function<void()>& function;
};

// Calls begin at the first advance that finds the node, not at the start, since a spawn starts its
// members before any of them runs. Time goes on when the node is gone, so whatever follows in a
// sequence keeps its timing.
class TweenPlayback final : public Playback {
public:
    TweenPlayback(double duration, const Begin& begin, Target target)
        : duration(duration), begin(begin), target(std::move(target)) {}

    std::optional<double> advance(double seconds, const Context&) override {
        elapsed += seconds;
        const bool over = elapsed >= duration - kTimeTolerance;
        if (const auto node = target.lock()) {
            // Marked even if begin gives an empty tween, so that begin runs once for each
            // playback.
            if (!std::exchange(begun, true))
                apply = begin(*node);
            // The end gets exactly 1, whatever the rounding of the times, and a zero duration does
            // not reach the division.
            if (apply)
                apply(*node, over ? 1 : static_cast<float>(elapsed / duration));
        }
        return over ? std::optional(std::max(0.0, elapsed - duration)) : std::nullopt;
    }

private:
    double duration;
    const Begin& begin;
    Target target;
    Tween apply;
    double elapsed = 0;
    bool begun = false;
};

} // namespace

ActionPtr delay(float duration) {
    const double length = lengthOf(duration);
    return describe(length, [length](const Target&) { return std::make_unique<DelayPlayback>(length); });
}

ActionPtr call(std::function<void()> function) {
    return describe(
        0, [function = std::move(function)](const Target&) { return std::make_unique<CallPlayback>(function); });
}

ActionPtr tween(float duration, Begin begin) {
    const double length = lengthOf(duration);
    return describe(length, [length, begin = std::move(begin)](const Target& target) {
        return std::make_unique<TweenPlayback>(length, begin, target);
    });
}

// Does its work in the begin of a tween without length; the empty tween leaves nothing to apply.
// It is skipped when the node is gone, and may still run after a stop.
ActionPtr withTarget(std::function<void(Node&)> function) {
    return tween(0, [function = std::move(function)](Node& target) {
        function(target);
        return Tween();
    });
}

ActionPtr removeSelf() {
    return withTarget(&Node::removeFromParent);
}

} // namespace ombrel::act
