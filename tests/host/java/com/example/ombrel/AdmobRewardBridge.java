// A rewarded video that fails to load, and plays all the same.
package com.example.ombrel;

final class AdmobRewardBridge {
    static void loadRewardAd(String id) { Calls.note("loadRewardAd", id); Calls.onThread(() -> didFail(3)); }
    static boolean isReady() { Calls.note("isReady"); return true; }
    static void show() { Calls.note("show"); Calls.onThread(() -> { didStart(); didClose(true); }); }

    static native void didStart();
    static native void didClose(boolean rewarded);
    static native void didFail(int code);
}
