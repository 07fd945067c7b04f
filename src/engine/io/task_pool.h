// Runs work off the main thread, and hands its completion back.
#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace ombrel {

/// Either function may be empty. The completion runs on the main thread after the task has returned, and is destroyed
/// there. Safe on any thread.
class TaskPool {
public:
    using Work = std::function<void()>;
    /// Each queue has one thread, which runs its tasks in order.
    enum class Queue { Io, Other };

    static TaskPool& getInstance();

    void enqueue(Queue queue, Work task, Work completion = {});
    /// On a thread of its own.
    void runDetached(Work task, Work completion = {});

    /// Blocks until every task has returned and handed over its completion, so that virtual time can wait for the
    /// background. Network transfers are no tasks. Never call it from a task.
    void waitUntilIdle();

private:
    struct Job {
        Work task;
        Work completion;
    };
    struct Lane {
        std::deque<Job> jobs;
        std::condition_variable filled;
        bool started = false;
    };

    [[noreturn]] void serve(Lane& lane);
    void run(Job job);

    std::mutex mutex;
    std::array<Lane, 2> lanes;
    int unfinished = 0;
    std::condition_variable idle;
};

} // namespace ombrel
