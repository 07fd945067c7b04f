// The actions that one node is running.
#include "engine/action/action_runner.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory_resource>
#include <utility>

namespace ombrel {

void ActionRunner::add(ActionPtr action, int tag, std::uint64_t frame) {
    runs.push_back(std::make_shared<Run>(Run{.action = std::move(action), .tag = tag, .addedFrame = frame}));
}

void ActionRunner::stop(int tag) {
    if (const auto found = std::ranges::find(runs, tag, &Run::tag); found != runs.end())
        finish(*found);
}

void ActionRunner::stopAll() {
    for (const auto& run : std::exchange(runs, {}))
        run->context.stopped = true;
}

bool ActionRunner::contains(int tag) const {
    return std::ranges::find(runs, tag, &Run::tag) != runs.end();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the argument may be the very element that is erased
void ActionRunner::finish(std::shared_ptr<Run> run) {
    run->context.stopped = true;
    std::erase(runs, run);
}

void ActionRunner::advance(const std::weak_ptr<Node>& node, double seconds, std::uint64_t frame) {
    // The copy keeps each run alive while its steps change the list. It is made in every frame, so mostly on the stack.
    std::array<std::byte, 4 * sizeof(runs.front())> room;
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    for (const auto& run : std::pmr::vector<std::shared_ptr<Run>>(runs.begin(), runs.end(), &memory)) {
        if (run->context.stopped || run->addedFrame >= frame)
            continue;
        const bool starting = !run->playback;
        if (starting)
            run->playback = run->action->start(node);
        if (run->playback->advance(starting ? 0 : seconds, run->context))
            finish(run);
    }
}

double ActionRunner::getQuietTime() const {
    double quiet = std::numeric_limits<double>::infinity();
    for (const auto& run : runs)
        quiet = std::min(quiet, run->playback ? run->playback->getQuietTime() : 0);
    return quiet;
}

} // namespace ombrel
