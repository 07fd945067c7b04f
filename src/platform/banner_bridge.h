// The bridge to the banner at the edge of the screen, and to panel, rectangle and native ads.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/geometry.h"

namespace ombrel {

class BannerBridge {
public:
    /// `done` runs on the main thread, each time that the platform side reports the set-up as finished.
    static void configure(std::function<void()> done);

    /// `center` is a point of the running scene.
    static void createBanner(const std::string& id, Vec2 center, int kind);
    /// Like the other sizes, 0 when the platform side cannot be asked.
    static float getBannerWidth();
    static float getBannerHeight();
    static void hideBanner(const std::string& id);
    static void removeBanner(const std::string& id);
    static void removeAllBanner();

    static float getRectangleHeight();
    static void createRectangle(const std::string& id, Vec2 point);
    static void createNativeAd(const std::string& id, Vec2 point, Size size);

    static void showPanelAd(const std::string& id);
    static void hidePanelAd(const std::string& id);
    static void hideAllPanelAd();
    static void removeAllPanelAd();

    // Formats that this platform lacks.

    static void configureMovieNative() {}
    static void loadingMovieNativeAd() {}
    static void showMovieNativeAd(Vec2 /*point*/, Size /*size*/) {}
    static void hideMovieNativeAd() {}
    static void loadingNativeAdvanceAd(const std::map<std::string, std::string>& /*layoutsById*/) {}
    static void showNativeAdvanceAd(const std::string& /*id*/, Vec2 /*point*/, Size /*size*/) {}
    static void hideNativeAdvanceAd(const std::string& /*id*/) {}
    static void hideAllNativeAdvanceAd() {}

    /// Native callback: the platform side calls this, on any thread.
    static void callbackConfigure();
};

} // namespace ombrel
