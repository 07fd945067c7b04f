// Frames for the nodes, and work for the main thread.
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/scene/node.h"

namespace ombrel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// In seconds. Handed-over work that has not begun by then waits for the next turn.
constexpr double kLongestTurn = 0.01;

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
    // Only what is due now, and only for so long: work must not keep the frame from coming.
    const Clock& clock = Clock::getCurrent();
    const double start = clock.getSeconds();
    std::unique_lock lock(mutex);
    auto due = std::distance(workByDueTime.begin(), workByDueTime.upper_bound(start + kTimeTolerance));
    for (; due > 0 && !workByDueTime.empty() && clock.getSeconds() - start < kLongestTurn; --due) {
        auto work = workByDueTime.extract(workByDueTime.begin());
        lock.unlock();
        work.mapped()();
        work = {}; // what it holds may hand over more work as it goes
        lock.lock();
    }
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
