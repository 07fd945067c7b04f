/*
 * Requests go out through the bridge's singleton to a recording host, and the tests then call the
 * static answer functions themselves, as the host would. An answer finds its callback by key, so
 * the keys and the order of the answers show when a callback is replaced, used up or kept. `heard`
 * gathers the names in the order in which the callbacks ran.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "core/debug_manager.h"
#include "engine/io/task_pool.h"
#include "platform/firebase_bridge.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FireBaseBridgeTest : public EngineTest {
protected:
    /// A callback that notes its name when it runs.
    auto named(std::string name) {
        return [this, name = std::move(name)](const auto&...) { heard.push_back(name); };
    }

    HostRecorder host;
    FireBaseBridge& cloud = FireBaseBridge::getInstance();
    std::vector<std::string> heard;
};

TEST_F(FireBaseBridgeTest, RemoteConfigurationIsInDebugModeInDeveloperBuilds) {
    for (const auto environment : {BuildEnvironment::Release, BuildEnvironment::Development, BuildEnvironment::Debug}) {
        DebugManager::getInstance().init({.environment = environment});
        cloud.initRemoteConfig();
    }
    EXPECT_THAT(host.getArguments("FireBaseBridge.initRemoteConfig"),
                ElementsAre(VariantList{false}, VariantList{true}, VariantList{true}));
}

TEST_F(FireBaseBridgeTest, OnlyTheLatestRequestOfAKeyIsAnsweredAndOnlyOnce) {
    cloud.loadingValue("a", named("replaced"));
    cloud.loadingValue("a", named("a"));
    cloud.loadingValue("b", named("b"));
    cloud.deleteDocument("c", "d", named("random key"));
    // The caller of `deleteDocument` gives no key, so the one to answer with is read from the
    // third argument that reached the host.
    const auto key = host.getArguments("FireBaseBridge.deleteDocument").at(0)[2].asString();
    // The second round repeats the same answers and must add nothing. Key "b" gets no answer, so
    // its name must stay out of `heard`.
    for (int round = 0; round < 2; ++round) {
        FireBaseBridge::gotValue(1, "a", true);
        FireBaseBridge::finishedTransaction(key, true);
    }
    EXPECT_THAT(heard, ElementsAre("a", "random key"));
}

TEST_F(FireBaseBridgeTest, ARequestForAMissingMethodKeepsNoCallback) {
    for (const char* method : {"fetchAndActivate", "removeValue", "downloadFile"})
        host.makeMissing(std::string("FireBaseBridge.") + method);
    cloud.fetchAndActivate(named("fetch"));
    cloud.removeValue("a", named("removal"));
    cloud.downloadFile("a", named("progress"), {});
    // The answers come all the same, and a callback kept from a failed request would show itself
    // here.
    FireBaseBridge::completeFetchAndActivate(true);
    FireBaseBridge::removedValue("a", true);
    FireBaseBridge::gotProgress("a", 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(FireBaseBridgeTest, ACallbackMayAskAgainUnderItsOwnKey) {
    // The bridge has to let go of the old callback before it runs it, or the request made inside
    // would be lost. The answer `false` runs the outer callback, and `true` then finds "again".
    cloud.fetchAndActivate([&](bool) { cloud.fetchAndActivate(named("again")); });
    FireBaseBridge::completeFetchAndActivate(false);
    FireBaseBridge::completeFetchAndActivate(true);
    EXPECT_THAT(heard, ElementsAre("again"));
}

TEST_F(FireBaseBridgeTest, ProgressAndObserversLastUntilTheyAreEnded) {
    std::thread::id fileThread;
    cloud.downloadFile("a", named("progress"), [&](const auto&...) { fileThread = std::this_thread::get_id(); });
    cloud.startObserver("a", {.childMoved = named("moved")});
    const auto report = [] {
        FireBaseBridge::gotProgress("a", 0.5f);
        FireBaseBridge::detectChildAdded("a", 1);
        FireBaseBridge::detectChildMoved("a", 1);
    };
    report();
    report();
    // The file ends the progress of "a" and the next line ends its observer, so the third report
    // is heard by neither. `childAdded` was left empty and is passed over each time.
    FireBaseBridge::gotFile({}, "a", true, 0, "");
    cloud.removeAllObserver("a");
    report();
    // The file callback runs on another thread, so `fileThread` may be read only after the pool is
    // idle. A default id would mean that it never ran.
    TaskPool::getInstance().waitUntilIdle();
    EXPECT_THAT(heard, ElementsAre("progress", "moved", "progress", "moved"));
    EXPECT_THAT(fileThread, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
}

TEST_F(FireBaseBridgeTest, ThreadsThatRaceToAnswerRunEachCallbackOnce) {
    constexpr int kRequests = 2000;
    std::atomic<int> answered = 0;
    const auto answerAll = [] {
        for (int i = 0; i < kRequests; ++i)
            FireBaseBridge::removedValue(std::to_string(i), true);
    };
    {
        const std::jthread first(answerAll);
        const std::jthread second(answerAll);
        for (int i = 0; i < kRequests; ++i)
            cloud.removeValue(std::to_string(i), [&](bool) { ++answered; });
        // The first two threads race with the requests and may miss some. This one starts when the
        // last request is made, so it answers the rest, and leaving the block joins the threads
        // before the count is read.
        const std::jthread last(answerAll);
    }
    EXPECT_EQ(answered, kRequests);
}

} // namespace
} // namespace ombrel
