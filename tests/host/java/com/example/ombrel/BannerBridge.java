// Banners of fixed sizes.
package com.example.ombrel;

final class BannerBridge {
    static void configure() { Calls.note("configure"); Calls.onThread(() -> callbackConfigure()); }
    static void createBanner(String id, float x, float y, int kind) { Calls.note("createBanner", id, x, y, kind); }
    static float getBannerWidth() { Calls.note("getBannerWidth"); return 320; }
    static float getBannerHeight() { Calls.note("getBannerHeight"); return 50; }
    static float getRectangleHeight() { Calls.note("getRectangleHeight"); return 250.5f; }
    static void createRectangle(String id, float x, float y) { Calls.note("createRectangle", id, x, y); }
    static void createNativeAd(String id, float x, float y, float width, float height) {
        Calls.note("createNativeAd", id, x, y, width, height);
    }
    static void showPanelAd(String id) { Calls.note("showPanelAd", id); }
    static void hidePanelAd(String id) { Calls.note("hidePanelAd", id); }
    static void hideAllPanelAd() { Calls.note("hideAllPanelAd"); }
    static void removeAllPanelAd() { Calls.note("removeAllPanelAd"); }
    static void hideBanner(String id) { Calls.note("hideBanner", id); }
    static void removeBanner(String id) { Calls.note("removeBanner", id); }
    static void removeAllBanner() { Calls.note("removeAllBanner"); }

    static native void callbackConfigure();
}
