// Background tasks and their completions.
#include <numeric>
#include <thread>

#include "engine/io/task_pool.h"
#include "support/engine_test.h"

namespace ombrel {
namespace {

using TaskPoolTest = EngineTest;

// A detached task queues a hundred tasks from its own thread, and a single frame must see them all
// run in order and completed on the main thread.
TEST_F(TaskPoolTest, WorkRunsElsewhereInOrderAndCompletesInTheNextFrame) {
    auto& pool = TaskPool::getInstance();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int> ran;
    std::vector<int> completed;

    pool.runDetached([&] {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        for (const int number : expected)
            pool.enqueue(
                TaskPool::Queue::Io, [&, number] { ran.push_back(number); },
                [&, number] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    completed.push_back(number);
                });
    });
    frame();
    // Holds on every run only if the Io queue starts a task after the one before it has ended.
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(completed, expected);
}

} // namespace
} // namespace ombrel
