// Work off the main thread, sharing and the support mail.
#include <thread>

#include "core/build_settings.h"
#include "core/common.h"
#include "engine/application.h"
#include "engine/io/file_system.h"
#include "platform/native_bridge.h"
#include "support/host_recorder.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using CommonSystem = EngineTest;
using CommonSharing = PixelTest;

TEST_F(CommonSystem, ATaskRunsElsewhereAndCompletesOnTheMainThread) {
    std::vector<std::thread::id> threads;
    const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
    Common::performAsyncTask(note, note);
    // The completion needs the main thread to run frames, so the test has to wait rather than
    // block.
    wait(0.1);
    // The order matters as well: the worker's entry comes first, the main thread's second.
    EXPECT_THAT(threads, testing::ElementsAre(testing::Ne(std::this_thread::get_id()), std::this_thread::get_id()));
}

TEST_F(CommonSystem, TheSupportMailOpensAsALink) {
    std::string opened;
    // Keeps the link and reports success as long as it is not empty.
    Application::getDevice().openUrl = [&](const std::string& url) { return !(opened = url).empty(); };
    // The body is passed in already encoded and goes into the link unchanged; encoding it again
    // would turn %20 into %2520.
    Common::launchSupportMail("a%20b");
    EXPECT_EQ(opened, std::string("mailto:") + settings::kSupportAddress + "?subject=Ombrel&body=a%20b");
}

TEST_F(CommonSharing, SharesAPictureOfTheScreen) {
    HostRecorder host;
    Common::shareWithImage("Escaped!", ShareType::Generic);
    // The picture is not there as soon as the call returns, so frames have to pass before the host
    // call and the file are checked.
    wait(0.1);
    const std::string path = FileSystem::getInstance().getWritablePath() + "screenshot.png";
    EXPECT_THAT(host.getArguments("NativeBridge.postTweet"), testing::ElementsAre(VariantList{"Escaped!", path}));
    EXPECT_TRUE(FileSystem::getInstance().isFileExist(path));
}

} // namespace
} // namespace ombrel
