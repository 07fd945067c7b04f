// The actions that are made of other actions: sequences, spawns, repeats, eases and targeted actions.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/actions.h"
#include "engine/action/describe.h"

namespace ombrel::act {
namespace {

using Target = std::weak_ptr<Node>;
using Curve = std::function<double(double progress)>;

// After a stop, only steps of exactly zero length may still run, such as calls. A sequence thus
// gets through its instant steps and halts at the first one that takes time.
bool mayRun(const Action& step, const Playback::Context& context) {
    return !context.stopped || step.getDuration() == 0;
}

// Runs one step at a time and hands the time that a step leaves over to the next within the same
// call. With steps of 0.3 and 0.5 seconds, advance(0.4) ends the first with 0.1 left, and the
// second then has 0.4 to go.
class SequencePlayback final : public Playback {
public:
    SequencePlayback(const ActionList& steps, Target target) : steps(steps), target(std::move(target)) {}

    std::optional<double> advance(double seconds, const Context& context) override {
        for (; index < steps.size(); ++index) {
            if (!mayRun(*steps[index], context))
                return std::nullopt;
            if (!current)
                current = steps[index]->start(target);
            const auto left = current->advance(seconds, context);
            if (!left)
                return std::nullopt;
            seconds = *left;
            current.reset();
        }
        return seconds;
    }

    double getQuietTime() const override { return current ? current->getQuietTime() : 0; }

private:
    // Refers to the list that the action's starter has captured, so the action has to outlive its
    // playbacks.
    const ActionList& steps;
    Target target;
    std::size_t index = 0;
    std::unique_ptr<Playback> current;
};

// Starts its members together and gives each the same time. It ends when the last member does; an
// empty spawn ends at once with all its time left.
class SpawnPlayback final : public Playback {
public:
    SpawnPlayback(const ActionList& members, const Target& target) : members(members) {
        for (const auto& member : members)
            playbacks.push_back(member->start(target));
    }

    std::optional<double> advance(double seconds, const Context& context) override {
        // The member that ends last leaves the least: for 0.2 and 0.5 seconds, advance(0.6) leaves
        // 0.4 and 0.1, and 0.1 is passed on.
        double leastLeft = seconds;
        for (std::size_t i = 0; i < playbacks.size(); ++i) {
            // A member held back by a stop keeps its playback, so the spawn does not end while it
            // waits.
            if (!playbacks[i] || !mayRun(*members[i], context))
                continue;
            if (const auto left = playbacks[i]->advance(seconds, context)) {
                leastLeft = std::min(leastLeft, *left);
                playbacks[i].reset();
            }
        }
        const bool ended = std::ranges::all_of(playbacks, std::logical_not());
        return ended ? std::optional(leastLeft) : std::nullopt;
    }

    double getQuietTime() const override {
        double quiet = std::numeric_limits<double>::infinity();
        for (const auto& playback : playbacks)
            if (playback)
                quiet = std::min(quiet, playback->getQuietTime());
        return quiet;
    }

private:
    const ActionList& members;
    /// Null for the members that have ended.
    std::vector<std::unique_ptr<Playback>> playbacks;
};

// Starts the round anew when it ends and carries the leftover time into the next one. With a round
// of 0.2 seconds, advance(0.5) ends two rounds and puts the last 0.1 into a third. With zero times
// it ends without starting the round.
class RepeatPlayback final : public Playback {
public:
    RepeatPlayback(const Action& round, std::uint32_t times, Target target)
        : round(round), roundsLeft(times), target(std::move(target)) {}

    std::optional<double> advance(double seconds, const Context& context) override {
        while (roundsLeft > 0) {
            // Only a round that began in this call shows by its leftover that it took no time; one
            // begun earlier may have used its time in earlier calls.
            const bool starting = !current;
            if (starting)
                current = round.start(target);
            const auto left = current->advance(seconds, context);
            if (!left)
                return std::nullopt;
            // Steps that each lie within the tolerance end without any time, however long they are together.
            const bool hasNoLength = round.getDuration() < kShortestRound || (starting && *left >= seconds);
            seconds = *left;
            current.reset();
            // Counts down first, so that the last round still passes its leftover on. Before that,
            // an instant round, or a round that ends after a stop, ends the call and drops the
            // rest of the time. Otherwise an endless repeat of a call would spin through billions
            // of rounds in one frame.
            if (--roundsLeft > 0 && (context.stopped || hasNoLength))
                return std::nullopt;
        }
        return seconds;
    }

    double getQuietTime() const override { return current ? current->getQuietTime() : 0; }

private:
    /// Shorter rounds count as having no length; a frame could never catch up with them.
    static constexpr double kShortestRound = 10 * kTimeTolerance;

    const Action& round;
    std::uint32_t roundsLeft;
    Target target;
    std::unique_ptr<Playback> current;
};

/// Runs the inner action on a clock that is bent by a rising curve.
class EasePlayback final : public Playback {
public:
    EasePlayback(const Action& action, const Curve& curve, const Target& target)
        : inner(action.start(target)), curve(curve), duration(action.getDuration()) {}

    std::optional<double> advance(double seconds, const Context& context) override {
        elapsed += seconds;
        const bool over = elapsed >= duration - kTimeTolerance;
        // With easeIn at rate 2 and a duration of 2, one second in gives 0.25 * 2 = 0.5 inner
        // seconds. Past the end the inner clock follows real time. A duration of zero is over at
        // once and does not reach the division.
        const double bent = over ? std::max(elapsed, duration) : curve(elapsed / duration) * duration;
        const double step = std::max(0.0, bent - innerElapsed);
        innerElapsed += step;
        // A flat curve brings the inner action within the tolerance of its end a little early.
        if (inner && inner->advance(step, context))
            inner.reset();
        // An inner action that outlasts its stated duration keeps the ease going. The clamp turns
        // an end that is slightly early into 0 and keeps the leftover within this call's time.
        return over && !inner ? std::optional(std::clamp(elapsed - duration, 0.0, seconds)) : std::nullopt;
    }

private:
    std::unique_ptr<Playback> inner;
    const Curve& curve;
    double duration;
    double elapsed = 0;
    double innerElapsed = 0;
};

ActionPtr ease(ActionPtr action, Curve curve) {
    if (!action)
        return nullptr;
    const double duration = action->getDuration();
    return describe(duration, [action = std::move(action), curve = std::move(curve)](const Target& target) {
        return std::make_unique<EasePlayback>(*action, curve, target);
    });
}

double exponentFor(float rate) {
    return rate > 0 ? rate : 1;
}

} // namespace

ActionPtr sequence(ActionList steps) {
    // The playback uses the steps without a null check, and makers such as repeat answer null for
    // a null action.
    std::erase(steps, nullptr);
    double duration = 0;
    for (const auto& step : steps)
        duration += step->getDuration();
    return describe(duration, [steps = std::move(steps)](const Target& target) {
        return std::make_unique<SequencePlayback>(steps, target);
    });
}

ActionPtr spawn(ActionList members) {
    std::erase(members, nullptr);
    double duration = 0;
    for (const auto& member : members)
        duration = std::max(duration, member->getDuration());
    return describe(duration, [members = std::move(members)](const Target& target) {
        return std::make_unique<SpawnPlayback>(members, target);
    });
}

ActionPtr repeat(ActionPtr round, std::uint32_t times) {
    if (!round)
        return nullptr;
    // Only an ease around the repeat reads this product. The playback counts rounds.
    const double duration = round->getDuration() * times;
    return describe(duration, [round = std::move(round), times](const Target& target) {
        return std::make_unique<RepeatPlayback>(*round, times, target);
    });
}

ActionPtr forever(ActionPtr round) {
    return repeat(std::move(round), std::numeric_limits<std::uint32_t>::max());
}

// The delay comes first, so the first call is one interval away. With an interval of 0.1, a first
// frame of 0.35 seconds calls three times and carries 0.05 over.
ActionPtr every(float interval, std::function<void()> function) {
    return forever(sequence({delay(interval), call(std::move(function))}));
}

// The inner action gets this target, whatever node the outer one runs on. The target is held
// weakly, so the action does not keep the node alive.
ActionPtr on(const std::shared_ptr<Node>& target, ActionPtr action) {
    if (!action)
        return nullptr;
    const double duration = action->getDuration();
    return describe(duration,
                    [own = Target(target), action = std::move(action)](const Target&) { return action->start(own); });
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return ease(std::move(action), [exponent = exponentFor(rate)](double t) { return std::pow(t, exponent); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return ease(std::move(action), [exponent = 1 / exponentFor(rate)](double t) { return std::pow(t, exponent); });
}

// Two halves that meet at 0.5. At rate 2, a progress of 0.25 gives 0.125, and 0.75 gives 0.875.
ActionPtr easeInOut(ActionPtr action, float rate) {
    return ease(std::move(action), [exponent = exponentFor(rate)](double t) {
        return t < 0.5 ? std::pow(2 * t, exponent) / 2 : 1 - std::pow(2 - 2 * t, exponent) / 2;
    });
}

} // namespace ombrel::act
