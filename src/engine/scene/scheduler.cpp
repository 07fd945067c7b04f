// Frames for the nodes, and work for the main thread.
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/scene/node.h"

namespace ombrel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

} // namespace

Scheduler& Scheduler::getInstance() {
    return immortal<Scheduler>();
}

void Scheduler::performInMainThreadAfter(double seconds, std::function<void()> work) {
    if (!work)
        return;
    const std::scoped_lock lock(mutex);
    workByDueTime.emplace(Clock::getCurrent().getSeconds() + seconds, std::move(work));
    if (wakeHandler)
        wakeHandler();
}

void Scheduler::setWakeHandler(std::function<void()> handler) {
    const std::scoped_lock lock(mutex);
    wakeHandler = std::move(handler);
}

void Scheduler::runHandedOverWork() {
    // Only what is due now: work that hands over more work must not keep the frame from coming.
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        const auto end = workByDueTime.upper_bound(Clock::getCurrent().getSeconds() + kTimeTolerance);
        for (auto entry = workByDueTime.begin(); entry != end; entry = workByDueTime.erase(entry))
            due.push_back(std::move(entry->second));
    }
    for (const auto& work : due)
        work();
}

double Scheduler::getTimeUntilWork() const {
    const std::scoped_lock lock(mutex);
    if (workByDueTime.empty())
        return kNever;
    return std::max(0.0, workByDueTime.begin()->first - Clock::getCurrent().getSeconds());
}

void Scheduler::advanceNodes(double seconds) {
    // By index, because the steps add nodes. Those have nothing to do before the next frame.
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i)
        if (const auto node = nodes[i].lock(); node && node->needsFrames())
            node->advance(seconds, frame);

    std::erase_if(nodes, [](const std::weak_ptr<Node>& entry) {
        const auto node = entry.lock();
        if (node)
            node->scheduled = node->needsFrames();
        return !node || !node->scheduled;
    });
}

double Scheduler::getQuietTime() const {
    double quiet = kNever;
    for (const auto& entry : nodes)
        if (const auto node = entry.lock(); node && node->needsFrames())
            quiet = std::min(quiet, node->updating || node->enteredFrame == frame ? 0 : node->actions.getQuietTime());
    return quiet;
}

} // namespace ombrel
