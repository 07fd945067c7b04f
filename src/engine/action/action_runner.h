// The actions that one node is running.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/action/action.h"

namespace ombrel {

/// Any step may add and stop actions, its own included.
class ActionRunner {
public:
    /// The action starts in the first frame after `frame`.
    void add(ActionPtr action, int tag, std::uint64_t frame);
    void stop(int tag);
    void stopAll();
    bool contains(int tag) const;
    std::size_t size() const { return runs.size(); }

    void advance(const std::weak_ptr<Node>& node, double seconds, std::uint64_t frame);
    /// For how long none of the actions will do anything.
    double getQuietTime() const;

private:
    struct Run {
        ActionPtr action;
        int tag = 0;
        std::uint64_t addedFrame = 0;
        std::unique_ptr<Playback> playback;
        Playback::Context context;
    };

    void finish(std::shared_ptr<Run> run);

    std::vector<std::shared_ptr<Run>> runs;
};

} // namespace ombrel
