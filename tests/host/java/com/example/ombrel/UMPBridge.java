// A consent form that is answered at once.
package com.example.ombrel;

final class UMPBridge {
    static void requestConsentForm() { Calls.note("requestConsentForm"); Calls.onThread(() -> formCallback(true)); }
    static void loadForm(boolean show) { Calls.note("loadForm", show); Calls.onThread(() -> formCallback(false)); }
    static boolean isAvailableForm() { Calls.note("isAvailableForm"); return true; }

    static native void formCallback(boolean consented);
}
