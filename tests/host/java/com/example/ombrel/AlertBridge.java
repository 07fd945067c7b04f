// A dialog whose second button is pressed at once.
package com.example.ombrel;

final class AlertBridge {
    static void showAlert(int tag, String title, String message, String first, String second, String third) {
        Calls.note("showAlert", tag, title, message, first, second, third);
        Calls.onThread(() -> alertClosedCPP(tag, 1));
    }

    static native void alertClosedCPP(int tag, int buttonIndex);
}
