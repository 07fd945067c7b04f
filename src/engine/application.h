// The base of the launch object, its main loop, and what the engine knows of the device.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/window/view.h"

namespace ombrel {

/// Chinese covers both scripts.
enum class Language { English, Japanese, Chinese, Korean, Other };
enum class TargetPlatform { Android, Ios, Desktop };

/// The kind of a tag such as "ja", "zh-Hant" or "ko_KR.UTF-8".
Language languageOfTag(std::string_view tag);

class Application {
public:
    /// What a phone would supply. The host fills it in before the launch.
    struct Device {
        Language language = Language::English;
        /// The platform that the host stands in for.
        TargetPlatform platform = TargetPlatform::Android;
        int dpi = 160;
        std::function<bool(const std::string& url)> openUrl;
    };

    static Device& getDevice();
    static Language getCurrentLanguage() { return getDevice().language; }
    static TargetPlatform getTargetPlatform() { return getDevice().platform; }
    static int getDpi() { return getDevice().dpi; }
    /// The version of the app, such as "1.0.0".
    static std::string getVersion();
    static bool isInBackground() { return inBackground; }
    /// False when nothing could open the link.
    static bool openUrl(const std::string& url);

    virtual ~Application() = default;

    /// Launches, and runs frames until the window is closed, the process is told to end, or the director ends. The app
    /// goes to the background before this returns. Answers the process's exit status.
    int run();

    /// Calls the hook for that change, if it is one.
    void setInBackground(bool value);

    /// Ends the app in order: the background hook, the scenes, the background work, and last the save files, which any
    /// of those may write. The process may end as soon as this has returned.
    void shutDown();

    // The hooks. A tool that runs the frames itself also launches and shuts down by itself.

    /// Whoever opens the window asks this first.
    virtual SurfaceAttributes getSurfaceAttributes() const { return {}; }
    /// Has to leave the director with a view and a scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

private:
    void runFrames(View& view);
    void handle(View::Event event);

    static inline bool inBackground = false;
};

} // namespace ombrel
