// The bridge to analytics, crash reports, remote configuration, the server's clock and the cloud's data.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/variant.h"
#include "platform/callback_map.h"

namespace ombrel {

/// Why a file could not be fetched from the cloud's storage. The values are the platform side's.
enum class STRAGE_ERRORCODE : int {};

/// Who hears of changes under one path of the database. Any member may be empty.
struct ObserverCallback {
    using Handler = std::function<void(const Variant& value)>;

    Handler childAdded;
    Handler childRemoved;
    Handler childChanged;
    Handler childMoved;
    Handler valueChanged;
};

/// Answers come on a thread of the platform side, so a callback that touches the scene hands its work over itself.
/// The callback of a request whose method the platform side lacks is dropped unanswered.
class FireBaseBridge {
public:
    using Finished = std::function<void(bool success)>;
    using GotValue = std::function<void(bool success, const Variant& value)>;
    using GotUrl = std::function<void(bool success, const std::string& url)>;
    using GotProgress = std::function<void(float progress)>;
    using GotFile = std::function<void(bool success, const std::vector<std::uint8_t>& data, STRAGE_ERRORCODE code,
                                       const std::string& message)>;

    static FireBaseBridge& getInstance() { return immortal<FireBaseBridge>(); }

    void initialize() {}
    void setUp();
    /// Has the platform side run its own check of the value conversions.
    void androidTestTojObject();

    // Analytics and crash reports.

    void analyticsWithName(const std::string& name);
    /// Sends as many values as there are keys; those that are lacking are empty.
    void analyticsWithParameters(const std::string& name, const std::vector<std::string>& keys,
                                 std::vector<std::string> values);
    void setUserID(const std::string& id);
    void setUserProperty(const std::string& name, const std::string& value);
    void setCrashlyticsUserID(const std::string& id);
    void logForCrashlytics(const std::string& text);

    // Remote configuration, connection and time.

    void initRemoteConfig();
    /// Supersedes a fetch that has not been answered.
    void fetchAndActivate(Finished done);
    Variant fetchRemoteConfig(const std::string& key);
    bool getIsConnected();
    void checkConnected();
    void loadingTimestamp(bool flag);
    /// Seconds since 1970, or 0 while the server's time is not known.
    std::int64_t getServerTimestamp();

    // The database.

    void loadingValue(const std::string& path, GotValue done);
    void setValue(const std::string& path, const std::map<std::string, int>& values, Finished done);
    void setValue(const std::string& path, const Variant& value, Finished done);
    void removeValue(const std::string& path, Finished done);
    void onDisconnectRemoveValue(const std::string& path);
    /// Raises and lowers the named counters by one. A name in both lists is lowered.
    void transactionPost(const std::string& path, const std::vector<std::string>& increments,
                         const std::vector<std::string>& decrements, Finished done);
    void transactionPost(const std::string& path, const std::map<std::string, int>& deltas, Finished done);
    void startObserver(const std::string& path, ObserverCallback observer);
    void removeAllObserver(const std::string& path);

    // The document store.

    void setValueToFireStore(const std::string& collection, const std::string& document, const Variant& value,
                             Finished done);
    void getOrderedValueFromFireStore(const std::string& collection, const std::string& field, bool descending,
                                      int limit, GotValue done);
    void deleteDocument(const std::string& collection, const std::string& document, Finished done);

    // File storage. `done` of a download runs on a thread of its own.

    void getURL(const std::string& path, GotUrl done);
    void downloadFile(const std::string& path, GotProgress progress, GotFile done);
    void downloadFile(const std::string& path, const std::string& text, GotProgress progress, GotFile done);

    // Native callbacks: the platform side calls these, on any thread.

    static void gotConnected(bool connected);
    static void completeFetchAndActivate(bool success);
    static void gotValue(const Variant& value, const std::string& key, bool success);
    static void removedValue(const std::string& key, bool success);
    static void finishedUpdateChildren(const std::string& key, bool success);
    static void finishedTransaction(const std::string& key, bool success);
    static void gotURL(const std::string& url, const std::string& key, bool success);
    static void gotProgress(const std::string& key, float progress);
    static void gotFile(const std::vector<std::uint8_t>& data, const std::string& key, bool success, int code,
                        const std::string& message);
    static void detectChildAdded(const std::string& key, const Variant& value);
    static void detectChildRemoved(const std::string& key, const Variant& value);
    static void detectChildChanged(const std::string& key, const Variant& value);
    static void detectChildMoved(const std::string& key, const Variant& value);
    static void detectValueChanged(const std::string& key, const Variant& value);

private:
    void requestFile(std::string_view signature, const VariantList& arguments, GotProgress progress, GotFile done);
    void notifyObserver(const std::string& path, ObserverCallback::Handler ObserverCallback::*event,
                        const Variant& value);

    CallbackMap<Finished> fetchCallbackMap;
    CallbackMap<GotValue> valueCallbackMap;
    CallbackMap<Finished> finishedCallbackMap;
    CallbackMap<Finished> removeValueCallbackMap;
    CallbackMap<GotUrl> urlCallbackMap;
    CallbackMap<GotFile> dlFileCallbackMap;
    CallbackMap<GotProgress> prFileCallbackMap;
    CallbackMap<ObserverCallback> observerCallbackMap;
};

} // namespace ombrel
