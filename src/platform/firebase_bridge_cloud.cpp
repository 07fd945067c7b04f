// FireBaseBridge: the database, the document store and file storage.
#include <limits>

#include "core/common.h"
#include "core/value_helper.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "platform/firebase_bridge.h"

namespace ombrel {
namespace {

// Sends database, document and file requests to the platform side and routes each later answer to
// the callback that waits for it. A request stores its callback in the map for its kind, under the
// path or a random key, and then calls the platform method. The platform side answers through a
// static function, such as gotValue, passing the same key, which is looked up in that same map.
// Progress and observer events may come many times, so they use find and leave the callback in
// place. A request and its answering function must therefore agree on both map and key.
constexpr HostClass kHost("FireBaseBridge");
constexpr std::string_view kTakesPath = "(Ljava/lang/String;)V";
// In order: the path, the names, the numbers as text, and the key that requestByKey appends.
constexpr std::string_view kTakesCounters =
    "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;)V";

/// Calls a method whose answer comes under the path. The callback is stored first, as the answer may come at once.
template <class Callback>
void requestByPath(std::string_view method, const std::string& path, CallbackMap<Callback>& callbacks,
                   Callback callback) {
    // Without this check, a callback would stay in the map under a path that is never answered.
    if (!kHost.has(method, kTakesPath))
        return;
    callbacks.store(path, std::move(callback));
    kHost.call(method, kTakesPath, {path});
}

/// Calls a method whose answer comes under a random key, which it takes as its last argument. False if it is missing.
template <class Callback>
bool requestByKey(std::string_view method, std::string_view signature, VariantList arguments,
                  CallbackMap<Callback>& callbacks, Callback callback) {
    if (!kHost.has(method, signature))
        return false;
    // A key of its own for each request, rather than the path, lets several writes to one path be
    // under way, each with its own answer.
    const std::string key = std::to_string(randomInt(0, std::numeric_limits<int>::max()));
    OMBREL_LOG("ランダムなマップコールバック用のキーは%s", key.c_str());
    callbacks.store(key, std::move(callback));
    // The key must go last, where the signatures have their final string. The list is this
    // function's own copy, so the caller's stays as it was.
    arguments.push_back(key);
    kHost.call(method, signature, arguments);
    return true;
}

// Splits the map into two parallel lists, where equal positions belong together: {a: 1, b: -1}
// becomes the names a, b and the numbers "1", "-1". The numbers travel as text because the
// signature takes string arrays.
VariantList toCounterArguments(const std::string& path, const std::map<std::string, int>& counters) {
    VariantList names;
    VariantList numbers;
    for (const auto& [name, number] : counters) {
        names.push_back(name);
        numbers.push_back(std::to_string(number));
    }
    return {path, names, numbers};
}

} // namespace

void FireBaseBridge::loadingValue(const std::string& path, GotValue done) {
    OMBREL_LOG("読み込みを開始します。");
    // Shares valueCallbackMap with getOrderedValueFromFireStore, which uses random keys where this
    // uses the path; gotValue answers both.
    requestByPath("loadingValue", path, valueCallbackMap, std::move(done));
}

void FireBaseBridge::setValue(const std::string& path, const std::map<std::string, int>& values, Finished done) {
    requestByKey("setValue", kTakesCounters, toCounterArguments(path, values), finishedCallbackMap, std::move(done));
}

void FireBaseBridge::setValue(const std::string& path, const Variant& value, Finished done) {
    ValueHelper::dumpValue("バリューです", value);
    // The platform method has the same name as in the overload for counters, so the signature
    // alone selects the right one. The key's string is in the signature but not in this list, as
    // requestByKey adds it.
    requestByKey("setValue", "(Ljava/lang/String;Ljava/lang/Object;Ljava/lang/String;)V", {path, value},
                 finishedCallbackMap, std::move(done));
}

void FireBaseBridge::removeValue(const std::string& path, Finished done) {
    requestByPath("removeValue", path, removeValueCallbackMap, std::move(done));
}

void FireBaseBridge::onDisconnectRemoveValue(const std::string& path) {
    // No answer is awaited, so nothing is stored and no key is sent.
    kHost.call("onDisconnectRemoveValue", kTakesPath, {path});
}

void FireBaseBridge::transactionPost(const std::string& path, const std::vector<std::string>& increments,
                                     const std::vector<std::string>& decrements, Finished done) {
    std::map<std::string, int> deltas;
    for (const auto& name : increments)
        deltas[name] = 1;
    // Runs after the increments so that a lowering wins: increments a, b with decrement b give a:
    // 1, b: -1, not b: 0. Values are assigned, not summed, so a name listed twice still counts
    // once.
    for (const auto& name : decrements)
        deltas[name] = -1;
    transactionPost(path, deltas, std::move(done));
}

void FireBaseBridge::transactionPost(const std::string& path, const std::map<std::string, int>& deltas, Finished done) {
    requestByKey("transactionPost", kTakesCounters, toCounterArguments(path, deltas), finishedCallbackMap,
                 std::move(done));
}

void FireBaseBridge::startObserver(const std::string& path, ObserverCallback observer) {
    requestByPath("startObserver", path, observerCallbackMap, std::move(observer));
}

void FireBaseBridge::removeAllObserver(const std::string& path) {
    // Forgotten before the platform side is told, so that an event arriving in between no longer
    // finds the observer. A handler that notifyObserver has already fetched may still run.
    observerCallbackMap.take(path);
    kHost.call("removeAllObserver", kTakesPath, {path});
}

void FireBaseBridge::setValueToFireStore(const std::string& collection, const std::string& document,
                                         const Variant& value, Finished done) {
    requestByKey("setValueToFireStore", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;Ljava/lang/String;)V",
                 {collection, document, value}, finishedCallbackMap, std::move(done));
}

void FireBaseBridge::getOrderedValueFromFireStore(const std::string& collection, const std::string& field,
                                                  bool descending, int limit, GotValue done) {
    // When the method is missing, this only logs; `done` is not called.
    if (!requestByKey("getOrderedValueFromFireStore", "(Ljava/lang/String;Ljava/lang/String;ZILjava/lang/String;)V",
                      {collection, field, descending, limit}, valueCallbackMap, std::move(done)))
        OMBREL_LOG("メソッド未定義");
}

void FireBaseBridge::deleteDocument(const std::string& collection, const std::string& document, Finished done) {
    requestByKey("deleteDocument", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {collection, document},
                 finishedCallbackMap, std::move(done));
}

void FireBaseBridge::getURL(const std::string& path, GotUrl done) {
    OMBREL_LOG("URLを取得します。");
    requestByPath("getURL", path, urlCallbackMap, std::move(done));
}

void FireBaseBridge::downloadFile(const std::string& path, GotProgress progress, GotFile done) {
    requestFile(kTakesPath, {path}, std::move(progress), std::move(done));
}

void FireBaseBridge::downloadFile(const std::string& path, const std::string& text, GotProgress progress,
                                  GotFile done) {
    OMBREL_LOG("androidです.ダウンロードを開始します");
    requestFile("(Ljava/lang/String;Ljava/lang/String;)V", {path, text}, std::move(progress), std::move(done));
}

// Serves both overloads of downloadFile. The first argument must be the path, as it becomes the
// key that gotProgress and gotFile look for.
void FireBaseBridge::requestFile(std::string_view signature, const VariantList& arguments, GotProgress progress,
                                 GotFile done) {
    if (!kHost.has("downloadFile", signature))
        return;
    const std::string path = arguments[0].asString();
    // Both callbacks are in place before the call, since progress or the file itself may arrive
    // before it returns.
    dlFileCallbackMap.store(path, std::move(done));
    prFileCallbackMap.store(path, std::move(progress));
    kHost.call("downloadFile", signature, arguments);
}

void FireBaseBridge::gotValue(const Variant& value, const std::string& key, bool success) {
    getInstance().valueCallbackMap.answer(key, success, value);
}

void FireBaseBridge::removedValue(const std::string& key, bool success) {
    getInstance().removeValueCallbackMap.answer(key, success);
}

void FireBaseBridge::finishedUpdateChildren(const std::string& key, bool success) {
    getInstance().finishedCallbackMap.answer(key, success);
}

void FireBaseBridge::finishedTransaction(const std::string& key, bool success) {
    // Transactions store their callbacks in finishedCallbackMap just as setValue does, so both
    // kinds of answer take the same way.
    finishedUpdateChildren(key, success);
}

void FireBaseBridge::gotURL(const std::string& url, const std::string& key, bool success) {
    OMBREL_LOG("callback::urlを取得 %s %s", url.c_str(), key.c_str());
    getInstance().urlCallbackMap.answer(key, success, url);
}

void FireBaseBridge::gotProgress(const std::string& key, float progress) {
    // The callback stays stored for the next report until gotFile removes it. An empty one is
    // skipped, as progress is optional.
    if (const auto callback = getInstance().prFileCallbackMap.find(key))
        callback(progress);
}

void FireBaseBridge::gotFile(const std::vector<std::uint8_t>& data, const std::string& key, bool success, int code,
                             const std::string& message) {
    OMBREL_LOG("Firebase_Test::::ファイルを受け取りました。%s", key.c_str());
    // Done whether or not the download succeeded, so that no progress callback outlives its
    // download.
    getInstance().prFileCallbackMap.take(key);
    // Taking the callback out means that it is run once for its request. The task captures copies
    // of the data and message, because the references may no longer be valid once this function
    // has returned.
    if (const auto done = getInstance().dlFileCallbackMap.take(key))
        Common::performAsyncTask([=] { done(success, data, STRAGE_ERRORCODE{code}, message); }, {});
}

// For this and the other detect functions, the key is the path that was given to startObserver.
void FireBaseBridge::detectChildAdded(const std::string& key, const Variant& value) {
    getInstance().notifyObserver(key, &ObserverCallback::childAdded, value);
}

void FireBaseBridge::detectChildRemoved(const std::string& key, const Variant& value) {
    getInstance().notifyObserver(key, &ObserverCallback::childRemoved, value);
}

void FireBaseBridge::detectChildChanged(const std::string& key, const Variant& value) {
    getInstance().notifyObserver(key, &ObserverCallback::childChanged, value);
}

void FireBaseBridge::detectChildMoved(const std::string& key, const Variant& value) {
    getInstance().notifyObserver(key, &ObserverCallback::childMoved, value);
}

void FireBaseBridge::detectValueChanged(const std::string& key, const Variant& value) {
    OMBREL_LOG("detectValueChangeバリューオブジェクト変換前です");
    getInstance().notifyObserver(key, &ObserverCallback::valueChanged, value);
}

// `event` is a pointer to a member of ObserverCallback, so one lookup serves all five kinds of
// event.
void FireBaseBridge::notifyObserver(const std::string& path, ObserverCallback::Handler ObserverCallback::*event,
                                    const Variant& value) {
    // Works on its own copy of the handler, so a handler that calls removeAllObserver for its path
    // does not destroy itself while running. A member left empty is skipped.
    if (const auto handler = observerCallbackMap.find(path).*event)
        handler(value);
}

} // namespace ombrel
