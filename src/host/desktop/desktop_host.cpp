// Answers the bridges on a desktop, where there are no ads and nothing leaves the machine.
#include "host/desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <strings.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "host/desktop/system_facts.h"
#include "platform/admob_reward_bridge.h"
#include "platform/alert_bridge.h"
#include "platform/banner_bridge.h"
#include "platform/firebase_bridge.h"
#include "platform/interstitial_bridge.h"
#include "platform/ump_bridge.h"

namespace ombrel {
namespace {

using Arguments = const VariantList&;

/// A banner's size on a screen of a certain width.
struct BannerFormat {
    // Only its ratio to screenWidth matters.
    Size size;
    float screenWidth;

    // Scales the banner with the design width: the phone format in a window 720 wide gives 640 by
    // 100. The window size is read on each call, so a change of design resolution is followed.
    Size getSizeInWindow() const {
        const float width = Director::getInstance().getWinSize().width;
        return {width * size.width / screenWidth, width * size.height / screenWidth};
    }
};

constexpr BannerFormat kPhoneBanner{{320, 50}, 360};
constexpr BannerFormat kTabletBanner{{728, 90}, 768};
constexpr int kNoStorageError = -1;

// Leaves the work to the scheduler instead of doing it inside the bridge call. The work must own
// what it uses, because the arguments of that call are only borrowed.
void later(std::function<void()> work) {
    Scheduler::getInstance().performInMainThread(std::move(work));
}

/// The system's opener would just as readily run a file or take an option.
bool isWebOrMailLink(const std::string& url) {
    constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    return std::ranges::any_of(
        kSchemes, [&](std::string_view scheme) { return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0; });
}

// Rounds to a whole number, then puts in commas from the right. "1234567" has a digit at 3, so a
// comma goes in at 4, giving "1234,567"; then end is 4, the digit at 0 puts one in at 1, and
// "1,234,567" is done. In "-123" the character at 0 is no digit, so no comma follows the sign.
std::string groupThousands(float number) {
    std::string text = format("%.0f", number);
    for (auto end = text.size(); end > 3 && std::isdigit(static_cast<unsigned char>(text[end - 4])); end -= 3)
        text.insert(end - 3, ",");
    return text;
}

// Makes the log text of a call. Nested lists recurse and stand in brackets, so that their elements
// are not taken for arguments of the call.
std::string describe(Arguments arguments) {
    std::string text;
    for (const auto& argument : arguments) {
        // begin() is a plain pointer here, so comparing addresses finds the first element.
        if (&argument != arguments.begin())
            text += ", ";
        text +=
            argument.getKind() == Variant::Kind::List ? "[" + describe(argument.asList()) + "]" : argument.asString();
    }
    return text;
}

} // namespace

DesktopHost::DesktopHost(Options value) : options(std::move(value)) {
    // The handlers are built from the options, which must be in place before this. The language
    // and the banner format are settled here once and for all.
    addDeviceMethods();
    addDesktopMethods();
    addAdMethods();
    addCloudMethods();
}

// The log and the observer come before the lookup, so they also hear of methods that have no
// handler. Those answer a null variant.
Variant DesktopHost::call(const HostMethod& method, const VariantList& arguments) {
    const std::string name = method.getFullName();
    OMBREL_LOG("%s(%s)", name.c_str(), describe(arguments).c_str());
    if (options.observer)
        options.observer(name);
    const auto entry = methods.find(name);
    return entry != methods.end() ? entry->second(arguments) : Variant();
}

// For methods whose answer does not depend on the arguments, which are dropped. Registering a name
// again replaces its handler.
void DesktopHost::onQuestion(const std::string& name, std::function<Variant()> answer) {
    methods[name] = [answer = std::move(answer)](Arguments) { return answer(); };
}

// For methods that answer nothing: the caller gets a null variant once the command has run.
void DesktopHost::onCommand(const std::string& name, std::function<void(const VariantList&)> command) {
    methods[name] = [command = std::move(command)](Arguments arguments) {
        command(arguments);
        return Variant();
    };
}

void DesktopHost::addDeviceMethods() {
    onQuestion("NativeBridge.getCurrentLanguage",
               [tag = system_facts::toLanguageTag(options.language)] { return tag; });
    onQuestion("NativeBridge.isTablet", [this] { return options.tablet; });
    onQuestion("NativeBridge.isOnline", system_facts::isOnline);
    onQuestion("NativeBridge.createUUID", system_facts::createUuid);
    onQuestion("NativeBridge.getDeviceName", system_facts::getMachineName);
    onQuestion("NativeBridge.getDeviceModel", system_facts::getMachineModel);
    onQuestion("NativeBridge.getOSVersion", system_facts::getSystemVersion);
    onQuestion("NativeBridge.getDeviceOSVersion", system_facts::getSystemVersion);
    onQuestion("NativeBridge.availableStorageMB",
               [] { return system_facts::getFreeMegabytes(FileSystem::getInstance().getWritablePath()); });
    // Registered directly because its answer depends on its argument, which onQuestion would drop.
    methods["NativeBridge.transformThreeComma"] = [](Arguments number) { return groupThousands(number[0].asFloat()); };
    onQuestion("NotificationBridge.isRegistNotification", [] { return false; });
    // The local clock stands in for the server's, in seconds with a fraction.
    onQuestion("FireBaseBridge.getServerTimestamp", [] {
        return std::chrono::duration<double>(Clock::getCurrent().getWallTime().time_since_epoch()).count();
    });
}

void DesktopHost::addDesktopMethods() {
    // Each handler holds its own share of the desktop, so a message box still queued in the
    // scheduler does not depend on the host being alive. The pointer must not be null, as it is
    // used unchecked.
    const auto desktop = options.desktop;
    onCommand("NativeBridge.openUrl", [desktop](Arguments arguments) {
        if (const std::string url = arguments[0].asString(); isWebOrMailLink(url))
            desktop->openLink(url);
        else
            OMBREL_LOG("Only web and mail links are opened");
    });

    // Builds a handler that copies one argument to the clipboard. Posts and shares go nowhere
    // else; for a share the text is argument 1, not 0.
    const auto copyArgument = [desktop](int index) {
        return [=](Arguments arguments) { desktop->copyToClipboard(arguments[index].asString()); };
    };
    onCommand("NativeBridge.copyToClip", copyArgument(0));
    onCommand("NativeBridge.postTweet", copyArgument(0));
    onCommand("NativeBridge.share", copyArgument(1));

    onCommand("AlertBridge.showAlert", [desktop](Arguments arguments) {
        // The arguments are captured as a copy, since the box opens after this call has returned.
        later([desktop, arguments] {
            std::vector<std::string> buttons;
            // Argument 0 is the alert's id, 1 its title, 2 its message, and from 3 on come button
            // labels up to the first null. For 7, "Quit", "Sure?", "Yes", "No", null, pressing
            // "No" reports 7 and 1. A box closed without a button reports -1.
            for (int i = 3; !arguments[i].isNull(); ++i)
                buttons.push_back(arguments[i].asString());
            const int pressed = desktop->showMessageBox(arguments[1].asString(), arguments[2].asString(), buttons);
            native_plugin::AlertBridge::alertClosedCPP(arguments[0].asInt(), pressed);
        });
    });
}

// The ad bridges hand each answer over to the main thread, so one given at once reaches the game a frame later.
void DesktopHost::addAdMethods() {
    // Both are answered with false at once, so the game is not left waiting for a consent form.
    for (const char* name : {"UMPBridge.requestConsentForm", "UMPBridge.loadForm"})
        onCommand(name, [](Arguments) { UMPBridge::formCallback(false); });

    // No banner is drawn, but dialogs and the side bar take their measures from its height.
    const BannerFormat banner = options.tablet ? kTabletBanner : kPhoneBanner;
    // An answer is given although nothing is set up, as the game may wait for the callback.
    onCommand("BannerBridge.configure", [](Arguments) { BannerBridge::callbackConfigure(); });
    onQuestion("BannerBridge.getBannerWidth", [banner] { return banner.getSizeInWindow().width; });
    onQuestion("BannerBridge.getBannerHeight", [banner] { return banner.getSizeInWindow().height; });

    onCommand("InterstitialBridge.showIS", [](Arguments) { InterstitialBridge::didClose(false); });
    onCommand("InterstitialBridge.loadAppOpen", [](Arguments) { InterstitialBridge::didLoadedAppOpen(false); });
    onCommand("InterstitialBridge.showAppOpen", [](Arguments) { InterstitialBridge::didCloseAppOpen(false); });

    onQuestion("AdmobRewardBridge.isReady", [] { return true; });
    // Plays the course of a rewarded video without one: it starts at once and closes with true
    // after kVideoTime, on the main thread.
    onCommand("AdmobRewardBridge.show", [](Arguments) {
        AdmobRewardBridge::didStart();
        Scheduler::getInstance().performInMainThreadAfter(kVideoTime, [] { AdmobRewardBridge::didClose(true); });
    });
}

void DesktopHost::addCloudMethods() {
    // The key of a request is its last argument, which for some is the path.
    const auto fail = [this](const std::string& method, void (*answer)(const std::string& key)) {
        // The handler keeps only the function pointer, so `answer` must be a lambda without
        // captures. The key is copied out before the work is put off.
        onCommand("FireBaseBridge." + method, [answer](Arguments arguments) {
            later([answer, key = arguments[arguments.size() - 1].asString()] { answer(key); });
        });
    };
    // Each group shares the callback that its methods end in. All of them report false, so
    // requests fail promptly instead of hanging.
    for (const char* method : {"loadingValue", "getOrderedValueFromFireStore"})
        fail(method, [](const std::string& key) { FireBaseBridge::gotValue({}, key, false); });
    for (const char* method : {"setValue", "setValueToFireStore", "deleteDocument"})
        fail(method, [](const std::string& key) { FireBaseBridge::finishedUpdateChildren(key, false); });
    fail("transactionPost", [](const std::string& key) { FireBaseBridge::finishedTransaction(key, false); });
    fail("removeValue", [](const std::string& key) { FireBaseBridge::removedValue(key, false); });
    fail("getURL", [](const std::string& key) { FireBaseBridge::gotURL("", key, false); });
    fail("fetchAndActivate", [](const std::string&) { FireBaseBridge::completeFetchAndActivate(false); });
    fail("checkConnected", [](const std::string&) { FireBaseBridge::gotConnected(false); });

    // Does not fit `fail`: it takes the path from argument 0, and its callback also wants an error
    // code and a message.
    onCommand("FireBaseBridge.downloadFile", [](Arguments arguments) {
        later([path = arguments[0].asString()] {
            FireBaseBridge::gotFile({}, path, false, kNoStorageError, "The desktop has no cloud storage.");
        });
    });
}

} // namespace ombrel
