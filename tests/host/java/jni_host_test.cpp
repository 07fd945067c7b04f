// The bridges against Java classes in a real VM, which checks every use of JNI.
#include <array>
#include <cstdarg>
#include <cstdio>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "engine/base/log.h"
#include "engine/io/task_pool.h"
#include "engine/scene/director.h"
#include "host/jni/java_vm.h"
#include "host/jni/jni_host.h"
#include "platform/admob_reward_bridge.h"
#include "platform/alert_bridge.h"
#include "platform/banner_bridge.h"
#include "platform/firebase_bridge.h"
#include "platform/interstitial_bridge.h"
#include "platform/native_bridge.h"
#include "platform/notification_bridge.h"
#include "platform/ump_bridge.h"
#include "support/engine_test.h"

namespace ombrel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The VM prints nothing unless it has caught a misuse of JNI.
[[gnu::format(printf, 2, 0)]] jint JNICALL failOnVmOutput(std::FILE* /*stream*/, const char* pattern, va_list values) {
    // A longer message is cut to fit. The length returned is still that of the full text, as
    // vfprintf would report it.
    std::array<char, 1024> line{};
    const int length = std::vsnprintf(line.data(), line.size(), pattern, values);
    ADD_FAILURE() << line.data();
    return length;
}

// Starts a VM in the test's own process and puts a JniHost on top of it. A process can create only
// one VM, and none is destroyed here, so each test needs a process to itself.
class JniHostTest : public EngineTest {
protected:
    void SetUp() override {
        // The options hold bare pointers into these strings, which therefore have to live until
        // the VM has been created.
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" OMBREL_PLATFORM_SIDE;
        // Kept small so that Java objects which are never released soon exhaust it, which
        // CallsKeepNoReferences relies on.
        std::string heap = "-Xmx6m";
        std::string hook = "vfprintf";
        std::array<JavaVMOption, 4> options{{{check.data()},
                                             {classPath.data()},
                                             {heap.data()},
                                             {hook.data(), reinterpret_cast<void*>(failOnVmOutput)}}};
        // The last member, ignoreUnrecognized, is left at false, so an option the VM does not know
        // makes the creation fail instead of being skipped.
        JavaVMInitArgs arguments{jni::kVersion, options.size(), options.data()};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // Set before the host is installed, so that complaints made during the installation are
        // collected too.
        logging::setSink([this](std::string_view line) {
            if (line.starts_with("The platform side lacks"))
                lacking.emplace_back(line);
        });
        JniHost::install(*env);
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        logging::setSink({});
        // A test that provokes such complaints has to take them out of the list itself, or it
        // fails here.
        EXPECT_THAT(lacking, IsEmpty());
    }

    /// As Java saw it; with "KEY" for the random key, whatever its digits, that a call which is answered later takes
    /// last.
    std::string lastCall(bool takesKey = false) {
        // Releases the local references made below when the function returns. The test's thread
        // never returns to Java, so nothing else would free them.
        const jni::LocalFrame frame(*env);
        const jclass calls = env->FindClass("com/example/ombrel/Calls");
        const jobject call =
            env->CallStaticObjectMethod(calls, env->GetStaticMethodID(calls, "takeLast", "()Ljava/lang/String;"));
        EXPECT_FALSE(env->ExceptionCheck());
        const std::string seen = jni::fromJavaString(*env, static_cast<jstring>(call));
        // Only a number in the last place is replaced: "setValue[p, null, 123]" becomes
        // "setValue[p, null, KEY]".
        return takesKey ? std::regex_replace(seen, std::regex(R"(, \d+\]$)"), ", KEY]") : seen;
    }

    /// A callback that notes what it is told.
    auto hear() {
        // Each call adds one list with all its values, so a callback without arguments is heard as
        // an empty list.
        return [this](const auto&... values) { heard.push_back(VariantList{Variant(values)...}); };
    }

    // Belongs to the thread that created the VM and must not be used from another.
    JNIEnv* env = nullptr;
    FireBaseBridge& cloud = FireBaseBridge::getInstance();
    std::vector<std::string> lacking;
    std::vector<VariantList> heard;
};

TEST_F(JniHostTest, EveryCommandReachesItsMethodWithItsArguments) {
    using Counters = std::map<std::string, int>;
    // The place of a banner depends on the size of the scene, so that size is fixed for the
    // numbers expected below.
    Director::getInstance().getRunningScene()->setContentSize({640, 1136});
    // Each expected text is the name of the Java method with its arguments in brackets. It ends in
    // KEY where the call takes a callback, since the random key is what the answer is matched by.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { cloud.setUp(); }, "setUpFirebase[]"},
        {[&] { cloud.androidTestTojObject(); }, "testObjectToValue[]"},
        {[&] { cloud.analyticsWithName("鍵🔑\0é"s); }, "analyticsWithName[鍵🔑\0é]"s},
        {[&] {
             // There are two names but only one value. The missing one arrives as an empty text,
             // so both arrays have the same length.
             cloud.analyticsWithParameters("n", {"a", "b"}, {"1"});
         },
         "analyticsWithParameters[n, [a, b], [1, ]]"},
        {[&] { cloud.setUserID(""); }, "setUserID[]"},
        {[&] { cloud.setUserProperty("n", "v"); }, "setUserProperty[n, v]"},
        {[&] { cloud.setCrashlyticsUserID("u"); }, "setCrashlyticsUserID[u]"},
        {[&] { cloud.logForCrashlytics("bad \xff"); }, "logForCrashlytics[bad \uFFFD]"},
        {[&] { cloud.initRemoteConfig(); },
         settings::kEnvironment ? "initRemoteConfig[true]" : "initRemoteConfig[false]"},
        {[&] { cloud.checkConnected(); }, "checkConnected[]"},
        {[&] { cloud.loadingTimestamp(true); }, "loadingTimestamp[true]"},
        {[&] {
             // The map crosses as two parallel arrays. They follow the order of the map's keys, so
             // a comes before b although it was written second.
             cloud.setValue("p", Counters{{"b", 2}, {"a", 1}}, {});
         },
         "setValue[p, [a, b], [1, 2], KEY]"},
        {[&] { cloud.setValue("p", Variant(VariantMap()), {}); }, "setValue[p, null, KEY]"},
        {[&] { cloud.onDisconnectRemoveValue("p"); }, "onDisconnectRemoveValue[p]"},
        {[&] {
             // The first list gives the names. One that is also in the second list is sent with
             // -1, and the others with 1.
             cloud.transactionPost("p", {"a", "b"}, {"b"}, {});
         },
         "transactionPost[p, [a, b], [1, -1], KEY]"},
        {[&] { cloud.setValueToFireStore("c", "d", "🔑", {}); }, "setValueToFireStore[c, d, 🔑, KEY]"},
        {[&] { cloud.getOrderedValueFromFireStore("c", "f", true, 9, {}); },
         "getOrderedValueFromFireStore[c, f, true, 9, KEY]"},
        {[&] { cloud.deleteDocument("c", "d", {}); }, "deleteDocument[c, d, KEY]"},
        {[&] { cloud.removeAllObserver("p"); }, "removeAllObserver[p]"},
        {[] { NativeBridge::openUrl("u"); }, "openUrl[u]"},
        {[] { NativeBridge::openShareMenu("t"); }, "postTweet[t]"},
        {[] { NativeBridge::openShareMenu(ShareType::Generic, "t", "p"); }, "postTweet[t, p]"},
        {[] { NativeBridge::openShareMenu(ShareType::Facebook, "t", "p"); }, "share[com.facebook.katana, t, p]"},
        {[] { NativeBridge::openShareMenu(ShareType::Line, "t", "p"); }, "share[jp.naver.line.android, t, p]"},
        {[] { NativeBridge::openShareMenu(ShareType{5}, "t", "p"); }, "share[com.twitter.android, t, p]"},
        {[] { NativeBridge::copyToClipBoard("t"); }, "copyToClip[t]"},
        {NativeBridge::requestReview, "requestReview[]"},
        {NativeBridge::vibration, "vibration[]"},
        {[] { NativeBridge::fireLocalNotification(60, "t"); }, "showLocalNotification[t, 60, 1]"},
        {NativeBridge::cancelAllLocalNotification, "cancelAllLocalNotification[]"},
        {[] { NativeBridge::createPlusOneButton(1, 2, 3, 4); }, "createPlusOneButton[1.0, 2.0, 3.0, 4.0]"},
        {NativeBridge::removePlusOneButton, "removePlusOneButton[]"},
        {[] { NotificationBridge::fireLocalNotification(60, "t", 4); }, "fireLocalNotification[t, 60, 4]"},
        {[] { NotificationBridge::cancelLocalNotification(4); }, "cancelLocalNotification[4]"},
        {NotificationBridge::cancelAllLocalNotification, "cancelAllLocalNotification[1, 30]"},
        {[] {
             // The inner brackets show that the languages cross as a single array and not as
             // separate arguments.
             NotificationBridge::registerNotificationSetting({"ko", "a"});
         },
         "registerNotificationSetting[[ko, a]]"},
        {[] { NotificationBridge::subscribeToTopic("t"); }, "subscribeToTopic[t]"},
        {[] { native_plugin::AlertBridge::showAlert({}, 7, "t", "m", {"b"}); }, "showAlert[7, t, m, b, null, null]"},
        {[] {
             // The point is converted for the platform: {320, 25} arrives as 160.0 and 1086.0.
             BannerBridge::createBanner("i", {320, 25}, 2);
         },
         "createBanner[i, 160.0, 1086.0, 2]"},
        {[] {
             // Unlike a banner's point, this one arrives unchanged.
             BannerBridge::createRectangle("i", {1, 2});
         },
         "createRectangle[i, 1.0, 2.0]"},
        {[] {
             BannerBridge::createNativeAd("i", {1, 2}, {3, 4});
         },
         "createNativeAd[i, 1.0, 2.0, 3.0, 4.0]"},
        {[] { BannerBridge::showPanelAd("i"); }, "showPanelAd[i]"},
        {[] { BannerBridge::hidePanelAd("i"); }, "hidePanelAd[i]"},
        {BannerBridge::hideAllPanelAd, "hideAllPanelAd[]"},
        {BannerBridge::removeAllPanelAd, "removeAllPanelAd[]"},
        {[] { BannerBridge::hideBanner("i"); }, "hideBanner[i]"},
        {[] { BannerBridge::removeBanner("i"); }, "removeBanner[i]"},
        {BannerBridge::removeAllBanner, "removeAllBanner[]"},
        {[] { InterstitialBridge::loadingIS("i"); }, "loadingInterstitial[i]"},
        {AdmobRewardBridge::loadingAdmobReward, format("loadRewardAd[%s]", settings::kRewardAdUnitId)},
    };
    for (const auto& [command, expected] : cases) {
        command();
        // The key is masked only where one is expected. Otherwise the 4 at the end of
        // "fireLocalNotification[t, 60, 4]" would be hidden as well.
        EXPECT_EQ(lastCall(expected.ends_with(", KEY]")), expected);
    }
}

// The Java side gives fixed answers, so each line checks the conversion of one return type or
// text.
TEST_F(JniHostTest, EveryQuestionGetsItsAnswer) {
    EXPECT_EQ(cloud.fetchRemoteConfig("k"), Variant(-7));
    EXPECT_TRUE(cloud.getIsConnected());
    // Too large for 32 bits, so an answer that was narrowed on the way would show.
    EXPECT_EQ(cloud.getServerTimestamp(), 5'000'000'000);
    EXPECT_EQ(NativeBridge::getCurrentLanguage(), "ko-KR");
    EXPECT_EQ(NativeBridge::judgeID("phone", "tablet"), "phone");
    EXPECT_FALSE(NativeBridge::isOnline());
    EXPECT_EQ(NativeBridge::getOSVersion(), "14");
    EXPECT_EQ(NativeBridge::storageAvailableMb(), 512);
    // The Java side answers with as many ones as the number says. CallsKeepNoReferences uses this
    // to ask for a very long text.
    EXPECT_EQ(NativeBridge::transformThreeComma(3), "111");
    EXPECT_EQ(NativeBridge::createUUID(), "uuid");
    EXPECT_EQ(NativeBridge::getDeviceName(), "鍵🔑");
    EXPECT_EQ(NativeBridge::getDeviceModel(), "model");
    EXPECT_EQ(NativeBridge::getDeviceOSVersion(), "");
    EXPECT_EQ(BannerBridge::getRectangleHeight(), 250.5f);
    EXPECT_TRUE(InterstitialBridge::isReady("i"));
    EXPECT_TRUE(UMPBridge::isAvailableForm());
    EXPECT_TRUE(AdmobRewardBridge::isReady());
    // Heard at once, without a frame in between.
    NotificationBridge::isRegistNotification(hear());
    EXPECT_THAT(heard, ElementsAre(VariantList{true}));
}

TEST_F(JniHostTest, CloudAnswersCrossFromJavaThreads) {
    // Serves both kinds of download, whether the data comes as bytes or as text, by copying it
    // into a string. The error code becomes an int because a Variant is built from it.
    const auto hearFile = [this](bool success, const auto& data, STRAGE_ERRORCODE code, const std::string& message) {
        hear()(success, std::string(data.begin(), data.end()), static_cast<int>(code), message);
    };
    // The number tells the five observer callbacks apart, so one that is wired to the wrong event
    // shows up in the list.
    const auto hearAs = [this](int event) { return [=, this](const Variant& value) { hear()(event, value); }; };
    cloud.fetchAndActivate(hear());
    cloud.setValue("p", std::map<std::string, int>(), hear());
    cloud.transactionPost("p", {"a"}, {}, hear());
    cloud.removeValue("🔑", hear());
    cloud.getURL("🔑", hear());
    cloud.downloadFile("p", hear(), hearFile);
    // A download finishes on the task pool. Without this wait its answers could mix with those of
    // the next one, and the list below is compared in order.
    TaskPool::getInstance().waitUntilIdle();
    cloud.downloadFile("p", "t", hear(), hearFile);
    TaskPool::getInstance().waitUntilIdle();
    cloud.startObserver("p", {hearAs(1), hearAs(2), hearAs(3), hearAs(4), hearAs(5)});

    // The first download reports a progress of 0.5 and then succeeds. Its zero byte and its 0xff
    // must survive, so the data may not pass through a text conversion. The second fails with code
    // -9 and without any progress.
    const std::vector<VariantList> expected{{true},
                                            {true},
                                            {false},
                                            {true},
                                            {true, "https://example.com/🔑"},
                                            {0.5f},
                                            {true, "\0\xff"s, 4, "届いた"},
                                            {false, "", -9, ""},
                                            {1, "added"},
                                            {2, "removed"},
                                            {3, "changed"},
                                            {4, "moved"},
                                            {5, "value"}};
    EXPECT_EQ(heard, expected);
}

TEST_F(JniHostTest, AdAndAlertAnswersCrossFromJavaThreads) {
    // Turns every event into a pair of a name or tag and a number, so that all of them fit the
    // same list. A reward of true is noted as 1.
    struct Delegate : AdmobRewardBridgeDelegate, native_plugin::AlertBridgeDelegate {
        void didStart() override { note("start", 0); }
        void didClose(bool rewarded) override { note("close", rewarded); }
        void didFailReward(int code) override { note("fail", code); }
        void alertClosed(int tag, int buttonIndex) override { note(tag, buttonIndex); }
        std::function<void(Variant, int)> note;
    };
    const auto delegate = std::make_shared<Delegate>();
    delegate->note = hear();
    // Handed over as a bare pointer, so the shared pointer above has to keep the delegate alive
    // while the ad answers.
    AdmobRewardBridge::setDelegate(delegate.get());
    AdmobRewardBridge::show();
    native_plugin::AlertBridge::showAlert(delegate, 7, "t", "m", {"a", "b"});
    UMPBridge::requestConsentForm(hear());
    // Runs the answers of the first group before the second group is started, which keeps their
    // order fixed.
    frame();
    UMPBridge::showConsentForm(hear());
    BannerBridge::configure(hear());
    InterstitialBridge::showIS("i", hear());
    InterstitialBridge::loadAOA(hear());
    InterstitialBridge::showAOA(hear());
    frame();

    // The first five entries belong to the calls before the first frame and the rest to those
    // after it. The empty one is configure, whose callback gets no value.
    const std::vector<VariantList> expected{{"start", 0}, {"close", 1}, {"fail", 3}, {7, 1},  {true},
                                            {false},      {},           {true},      {false}, {true}};
    EXPECT_EQ(heard, expected);
}

TEST_F(JniHostTest, ValuesGoThereAndBack) {
    // Every element needs Java objects of its own. A conversion that kept all its local references
    // until the end would pile up thousands of them.
    VariantList many;
    for (int i = 0; i < 2000; ++i)
        many.push_back(VariantMap{{"n", i + 0.5}});
    // Pairs what is sent with what comes back. Numbers and booleans return as doubles, so 5
    // becomes 5.0 and true becomes 1.0. A null returns as an empty text. Unsigned numbers, maps
    // with integer keys and empty maps return as null, the last even inside a list.
    const std::vector<std::pair<Variant, Variant>> cases{
        {5, 5.0},
        {true, 1.0},
        {0.25f, 0.25},
        {"鍵🔑\0!"s, "鍵🔑\0!"s},
        {Variant(), ""},
        {5u, Variant()},
        {VariantIntMap{{1, 2}}, Variant()},
        {VariantMap{{"🔑", VariantList{1, "a", VariantMap()}}}, VariantMap{{"🔑", VariantList{1.0, "a", Variant()}}}},
        {many, many},
    };
    for (const auto& [sent, expected] : cases) {
        cloud.setValue("p", sent, {});
        cloud.loadingValue("p", hear());
        // Taking the list out empties it, so each case sees only its own answer.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(VariantList{true, expected}));
    }

    // A Long, an Integer, a Boolean and a null.
    cloud.getOrderedValueFromFireStore("c", "f", false, 4, hear());
    // The Long becomes a double and the Boolean stays one, while the Integer arrives as null, just
    // like the real null.
    EXPECT_THAT(heard, ElementsAre(VariantList{true, VariantList{5.0, Variant(), true, Variant()}}));
}

TEST_F(JniHostTest, AMissingOrThrowingMethodAnswersNothingAndLeavesNothingPending) {
    // This argument makes the Java method throw, and the caller gets an empty text instead.
    EXPECT_EQ(NativeBridge::transformThreeComma(-1), "");
    // Hardly any JNI function may be called while an exception is pending, so one left behind
    // would turn the next call into a misuse.
    EXPECT_FALSE(env->ExceptionCheck());
    // Three ways to be missing: an unknown class, an unknown method of a known class, and a known
    // method with the wrong return type.
    for (const HostMethod& method : {HostMethod{"NoBridge", "isTablet", "()Z"},
                                     {"NativeBridge", "isPhone", "()Z"},
                                     {"NativeBridge", "isTablet", "()I"}}) {
        EXPECT_FALSE(Host::getCurrent()->has(method));
        EXPECT_TRUE(Host::getCurrent()->call(method, {}).isNull());
        EXPECT_FALSE(env->ExceptionCheck());
        // Takes the complaints away as well as checking them, since TearDown accepts none that are
        // left.
        EXPECT_THAT(std::exchange(lacking, {}), testing::Contains(HasSubstr(method.getFullName())));
    }
}

// A thread started here is unknown to the VM and has no JNIEnv, so the host has to attach each one
// before it can call Java.
TEST_F(JniHostTest, NativeThreadsCanCallAtTheSameTime) {
    // A jthread joins when it is destroyed, so all 800 calls are over before TearDown begins.
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads)
        thread = std::jthread([] {
            for (int call = 0; call < 200; ++call)
                ASSERT_EQ(NativeBridge::getDeviceName(), "鍵🔑");
        });
}

TEST_F(JniHostTest, CallsKeepNoReferences) {
    // Together these texts are larger than the VM's heap.
    const std::string text(100'000, 'a');
    for (int call = 0; call < 100; ++call) {
        NativeBridge::copyToClipBoard(text);
        ASSERT_EQ(NativeBridge::transformThreeComma(100'000).size(), text.size());
        // Reading the record is itself a call that returns a string, so it is put to the same
        // test.
        ASSERT_EQ(lastCall(), "transformThreeComma[100000.0]");
    }
}

} // namespace
} // namespace ombrel
