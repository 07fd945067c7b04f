// Full-screen ads that close at once.
package com.example.ombrel;

final class InterstitialBridge {
    static void loadingInterstitial(String id) { Calls.note("loadingInterstitial", id); }
    static boolean isReady(String id) { Calls.note("isReady", id); return true; }
    static void showIS(String id) { Calls.note("showIS", id); Calls.onThread(() -> didClose(true)); }
    static void loadAppOpen(String id) { Calls.note("loadAppOpen", id); Calls.onThread(() -> didLoadedAppOpen(false)); }
    static void showAppOpen() { Calls.note("showAppOpen"); Calls.onThread(() -> didCloseAppOpen(true)); }

    static native void didClose(boolean shown);
    static native void didLoadedAppOpen(boolean loaded);
    static native void didCloseAppOpen(boolean shown);
}
