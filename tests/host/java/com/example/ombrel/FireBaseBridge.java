// A cloud that holds one value, and answers every request from a thread of its own.
package com.example.ombrel;

import java.util.ArrayList;
import java.util.Arrays;

final class FireBaseBridge {
    private static Object stored;

    private static void changeEverything(String path) {
        detectChildAdded(path, "added");
        detectChildRemoved(path, "removed");
        detectChildChanged(path, "changed");
        detectChildMoved(path, "moved");
        detectValueChanged(path, "value");
    }

    static void setUpFirebase() { Calls.note("setUpFirebase"); }
    static void testObjectToValue() { Calls.note("testObjectToValue"); }
    static void analyticsWithName(String name) { Calls.note("analyticsWithName", name); }
    static void analyticsWithParameters(String name, String[] keys, String[] values) {
        Calls.note("analyticsWithParameters", name, keys, values);
    }
    static void setUserID(String id) { Calls.note("setUserID", id); }
    static void setUserProperty(String name, String value) { Calls.note("setUserProperty", name, value); }
    static void setCrashlyticsUserID(String id) { Calls.note("setCrashlyticsUserID", id); }
    static void logForCrashlytics(String text) { Calls.note("logForCrashlytics", text); }
    static void initRemoteConfig(boolean debug) { Calls.note("initRemoteConfig", debug); }
    static void fetchAndActivate() {
        Calls.note("fetchAndActivate");
        Calls.onThread(() -> completeFetchAndActivate(true));
    }
    static int fetchRemoteConfig(String key) { Calls.note("fetchRemoteConfig", key); return -7; }
    static boolean getIsConnected() { Calls.note("getIsConnected"); return true; }
    static void checkConnected() { Calls.note("checkConnected"); Calls.onThread(() -> gotConnected(true)); }
    static void loadingTimestamp(boolean flag) { Calls.note("loadingTimestamp", flag); }
    static double getServerTimestamp() { Calls.note("getServerTimestamp"); return 5000000000.75; }
    static void loadingValue(String path) {
        Calls.note("loadingValue", path);
        Calls.onThread(() -> gotValue(stored, path, true));
    }
    static void setValue(String path, String[] keys, String[] values, String key) {
        Calls.note("setValue", path, keys, values, key);
        Calls.onThread(() -> finishedUpdateChildren(key, true));
    }
    static void setValue(String path, Object value, String key) {
        Calls.note("setValue", path, value, key);
        stored = value;
    }
    static void removeValue(String path) {
        Calls.note("removeValue", path);
        Calls.onThread(() -> removedValue(path, true));
    }
    static void onDisconnectRemoveValue(String path) { Calls.note("onDisconnectRemoveValue", path); }
    static void transactionPost(String path, String[] keys, String[] values, String key) {
        Calls.note("transactionPost", path, keys, values, key);
        Calls.onThread(() -> finishedTransaction(key, false));
    }
    static void setValueToFireStore(String collection, String document, Object value, String key) {
        Calls.note("setValueToFireStore", collection, document, value, key);
    }
    static void getOrderedValueFromFireStore(String collection, String field, boolean descending, int limit, String key) {
        Calls.note("getOrderedValueFromFireStore", collection, field, descending, limit, key);
        Calls.onThread(() -> gotValue(new ArrayList<>(Arrays.asList(5L, 5, true, null)), key, true));
    }
    static void deleteDocument(String collection, String document, String key) {
        Calls.note("deleteDocument", collection, document, key);
    }
    static void getURL(String path) {
        Calls.note("getURL", path);
        Calls.onThread(() -> gotURL("https://example.com/" + path, path, true));
    }
    static void downloadFile(String path) {
        Calls.note("downloadFile", path);
        Calls.onThread(() -> { gotProgress(path, 0.5f); gotFile(new byte[] {0, -1}, path, true, 4, "届いた"); });
    }
    static void downloadFile(String path, String text) {
        Calls.note("downloadFile", path, text);
        Calls.onThread(() -> gotFile(null, path, false, -9, null));
    }
    static void startObserver(String path) {
        Calls.note("startObserver", path);
        Calls.onThread(() -> changeEverything(path));
    }
    static void removeAllObserver(String path) { Calls.note("removeAllObserver", path); }

    static native void gotConnected(boolean connected);
    static native void completeFetchAndActivate(boolean success);
    static native void gotValue(Object value, String key, boolean success);
    static native void removedValue(String key, boolean success);
    static native void finishedUpdateChildren(String key, boolean success);
    static native void finishedTransaction(String key, boolean success);
    static native void gotURL(String url, String key, boolean success);
    static native void gotProgress(String key, float progress);
    static native void gotFile(byte[] data, String key, boolean success, int code, String message);
    static native void detectChildAdded(String key, Object value);
    static native void detectChildRemoved(String key, Object value);
    static native void detectChildChanged(String key, Object value);
    static native void detectChildMoved(String key, Object value);
    static native void detectValueChanged(String key, Object value);
}
