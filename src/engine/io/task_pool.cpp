// Runs work off the main thread, and hands its completion back.
#include "engine/io/task_pool.h"

#include <thread>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/scene/scheduler.h"

namespace ombrel {

// Jobs reach run either through the one thread of their queue or on a thread of their own. One
// mutex guards the lanes and the count of unfinished jobs. The count rises before a job can start
// and falls only after its completion has been handed to the scheduler, which is what lets
// waitUntilIdle trust a zero.
TaskPool& TaskPool::getInstance() {
    return immortal<TaskPool>();
}

void TaskPool::enqueue(Queue queue, Work task, Work completion) {
    Lane& lane = lanes[static_cast<std::size_t>(queue)];
    const std::lock_guard lock(mutex);
    ++unfinished;
    lane.jobs.push_back({std::move(task), std::move(completion)});
    // The first job of a lane starts its thread, which never ends. It can keep a reference to the
    // lane because the array never moves its elements.
    if (!std::exchange(lane.started, true))
        std::thread([this, &lane] { serve(lane); }).detach();
    lane.filled.notify_one();
}

void TaskPool::runDetached(Work task, Work completion) {
    const std::lock_guard lock(mutex);
    ++unfinished;
    std::thread(&TaskPool::run, this, Job{std::move(task), std::move(completion)}).detach();
}

void TaskPool::waitUntilIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return unfinished == 0; });
}

void TaskPool::serve(Lane& lane) {
    while (true) {
        std::unique_lock lock(mutex);
        lane.filled.wait(lock, [&] { return !lane.jobs.empty(); });
        Job job = std::move(lane.jobs.front());
        lane.jobs.pop_front();
        // The lock must be gone before run, which takes the same mutex at its end, and a task may
        // itself enqueue more work.
        lock.unlock();
        run(std::move(job));
    }
}

void TaskPool::run(Job job) {
    // The task goes first, so that the completion is the last holder of whatever both have captured.
    if (const Work task = std::exchange(job.task, {}))
        task();
    if (job.completion)
        Scheduler::getInstance().performInMainThread(std::exchange(job.completion, {}));

    const std::lock_guard lock(mutex);
    if (--unfinished == 0)
        idle.notify_all();
}

} // namespace ombrel
