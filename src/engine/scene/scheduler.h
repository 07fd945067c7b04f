// Gives the nodes their frames, and takes work that other threads hand to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ombrel {

class Node;

class Scheduler {
public:
    static Scheduler& getInstance();

    /// Runs `work` on the main thread at the next turn of the loop, in the order asked for, even while the director is
    /// paused or the frame loop is stopped. Safe on any thread.
    void performInMainThread(std::function<void()> work) { performInMainThreadAfter(0, std::move(work)); }
    void performInMainThreadAfter(double seconds, std::function<void()> work);
    /// How to wake a sleeping loop when work arrives. Called on the thread that hands the work over.
    void setWakeHandler(std::function<void()> handler);

    // For the director and the nodes.

    void runHandedOverWork();
    /// Seconds until handed-over work is due; infinite when there is none.
    double getTimeUntilWork() const;
    void add(std::weak_ptr<Node> node) { nodes.push_back(std::move(node)); }
    /// Counts a new frame. What is started from now on gets its first turn in the frame after it.
    void beginFrame() { ++frame; }
    void advanceNodes(double seconds);
    /// For how long after the last frame no node will do anything.
    double getQuietTime() const;
    std::uint64_t getFrame() const { return frame; }

private:
    std::vector<std::weak_ptr<Node>> nodes;
    std::uint64_t frame = 0;

    mutable std::mutex mutex;
    std::multimap<double, std::function<void()>> workByDueTime;
    std::function<void()> wakeHandler;
};

} // namespace ombrel
