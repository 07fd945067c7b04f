// Notices reach the person at the terminal once, and the log instead of standard error when it is on.
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "support/log_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Notices, AreToldOnceEachAndGoToTheLogWhileItIsOn) {
    std::vector<std::string> told;
    // The sink receives the finished line, and it is that line that is compared: the same format
    // with another file name is a new notice.
    logging::setNoticeSink([&](std::string_view line) { told.emplace_back(line); });
    OMBREL_NOTICE("Cannot read %s", "a.png");
    OMBREL_NOTICE("Cannot read %s", "a.png");
    OMBREL_NOTICE("Cannot read %s", "b.png");
    EXPECT_THAT(told, ElementsAre("Cannot read a.png", "Cannot read b.png"));

    told.clear();
    {
        // The log is on for as long as the recorder lives, so the notice inside this block
        // bypasses the sink.
        LogRecorder log;
        OMBREL_NOTICE("No sound device");
        EXPECT_THAT(log.take(), ElementsAre("No sound device"));
    }
    EXPECT_THAT(told, IsEmpty());

    // After this, a line that was told before can be told again.
    logging::forgetNotices();
    OMBREL_NOTICE("No sound device");
    EXPECT_THAT(told, ElementsAre("No sound device"));
    // The sink refers to a local vector and must be gone before that is.
    logging::setNoticeSink({});
}

TEST(Notices, FromSeveralThreadsReachStandardErrorLineByLine) {
    constexpr int kThreads = 6;
    constexpr int kEach = 300;
    testing::internal::CaptureStderr();
    {
        // The threads are joined at the end of the block, before the captured text is read.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread)
            threads.emplace_back([thread] {
                // The two numbers make each of the 6 * 300 lines unique, so none is held back as a
                // repeat.
                for (int notice = 0; notice < kEach; ++notice)
                    OMBREL_NOTICE("Picture %d of thread %d is drawn blank", notice, thread);
            });
    }
    std::istringstream lines(testing::internal::GetCapturedStderr());
    int whole = 0;
    // The expression has to match the entire line, so two lines run together or one torn apart
    // lower the count.
    for (std::string line; std::getline(lines, line);)
        whole += testing::Value(line, testing::MatchesRegex("ombrel: Picture [0-9]+ of thread [0-9] is drawn blank"));
    EXPECT_EQ(whole, kThreads * kEach);
}

} // namespace
} // namespace ombrel
