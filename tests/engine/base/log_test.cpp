// Notices reach the person at the terminal once, and the log instead of standard error when it is on.
#include <string>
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
    logging::setNoticeSink([&](std::string_view line) { told.emplace_back(line); });
    OMBREL_NOTICE("Cannot read %s", "a.png");
    OMBREL_NOTICE("Cannot read %s", "a.png");
    OMBREL_NOTICE("Cannot read %s", "b.png");
    EXPECT_THAT(told, ElementsAre("Cannot read a.png", "Cannot read b.png"));

    told.clear();
    {
        LogRecorder log;
        OMBREL_NOTICE("No sound device");
        EXPECT_THAT(log.take(), ElementsAre("No sound device"));
    }
    EXPECT_THAT(told, IsEmpty());

    logging::forgetNotices();
    OMBREL_NOTICE("No sound device");
    EXPECT_THAT(told, ElementsAre("No sound device"));
    logging::setNoticeSink({});
}

} // namespace
} // namespace ombrel
