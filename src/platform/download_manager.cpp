// Runs one download at a time.
#include "platform/download_manager.h"

#include <utility>

#include "engine/base/log.h"

namespace ombrel {

// Holds at most one download, together with its target path and the error handler that still
// awaits an outcome. Starting another replaces the current one and tells its handler so;
// cancelling drops both without calling the handler. The response handler reaches its error
// handler through a weak pointer, which tells whether it is still the current one.
void DownloadManager::init() {
    download.reset();
    storagePath.clear();
    unanswered.reset();
}

void DownloadManager::startDownload(const std::string& url, const std::string& path, OnData onData,
                                    Download::Progress onProgress, OnError onError) {
    // A caller that waits for its download would otherwise wait for ever once another takes its place.
    const auto replaced = std::exchange(unanswered, std::make_shared<OnError>(std::move(onError)));
    download.emplace(
        url, std::move(onProgress),
        [onData = std::move(onData), waiting = std::weak_ptr(unanswered), path](HttpResponse response) {
            // Empty once the download was cancelled, so no error is reported then.
            const auto onError = waiting.lock();
            auto& manager = getInstance();
            // Cleared before the callbacks run, so a callback that starts the next download is not
            // told that its own was replaced.
            if (manager.unanswered == onError)
                manager.unanswered.reset();
            if (response.succeeded && onData)
                onData(path);
            else if (!response.succeeded && onError && *onError)
                (*onError)(response.errorCode != 0 ? response.errorCode : response.status, response.error);
        },
        path);
    storagePath = path;
    OMBREL_LOG("download started");
    if (replaced && *replaced)
        (*replaced)(kReplaced, "Replaced by another download");
}

void DownloadManager::cancelDownload() {
    if (!isDownloading())
        return;
    OMBREL_LOG("canceling download...");
    download.reset();
    unanswered.reset();
    OMBREL_LOG("キャンセルした時のストレージパス[%s]", std::exchange(storagePath, {}).c_str());
}

} // namespace ombrel
