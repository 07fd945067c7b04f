// The bridge to full-screen ads: interstitials and the app-open ad.
#pragma once

#include <functional>
#include <string>

namespace ombrel {

/// Each callback is kept until the next request of its kind, and runs on the main thread at every answer.
class InterstitialBridge {
public:
    static void loadingIS(const std::string& id);
    static bool isReady(const std::string& id);
    /// Freezes the audio; the music resumes when the ad closes.
    static void showIS(const std::string& id, std::function<void(bool)> onClosed = {});
    static void loadAOA(std::function<void(bool)> onLoaded);
    static void showAOA(std::function<void(bool)> onClosed);

    // Native callbacks: the platform side calls these, on any thread.

    static void didClose(bool shown);
    static void didLoadedAppOpen(bool loaded);
    static void didCloseAppOpen(bool shown);
};

} // namespace ombrel
