// What a timed action is: an unchanging description, and the playbacks that are started from it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace ombrel {

class Node;

/// Times closer than this count as equal, so that rounding never costs an action one more frame.
inline constexpr double kTimeTolerance = 1e-5;

/// One run of an action on one target.
class Playback {
public:
    /// What the steps of a run share with the node that runs them.
    struct Context {
        /// Set when a step stops its own action or removes its node. No more time passes for the action then, but the
        /// steps of no length that come next still run: a closing callback may stand behind a removal.
        bool stopped = false;
    };

    virtual ~Playback() = default;

    /// Lets time pass. Once the action has ended, answers the seconds that it did not need.
    virtual std::optional<double> advance(double seconds, const Context& context) = 0;
    /// For how long nothing will happen, so that the frame loop may sleep.
    virtual double getQuietTime() const { return 0; }
};

/// An action holds no state of a run. Sharing the pointer is therefore all that cloning takes: one action can stand
/// in several sequences and run on several nodes at once.
class Action {
public:
    virtual ~Action() = default;

    virtual double getDuration() const = 0;
    /// The playback may refer to this action, which has to outlive it.
    virtual std::unique_ptr<Playback> start(const std::weak_ptr<Node>& target) const = 0;
};

using ActionPtr = std::shared_ptr<const Action>;
using ActionList = std::vector<ActionPtr>;

} // namespace ombrel
