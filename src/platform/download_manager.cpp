// Runs one download at a time.
#include "platform/download_manager.h"

#include "engine/base/log.h"

namespace ombrel {

void DownloadManager::startDownload(const std::string& url, OnData onData, Download::Progress onProgress,
                                    OnError onError) {
    download.emplace(url, std::move(onProgress),
                     [onData = std::move(onData), onError = std::move(onError)](HttpResponse response) {
                         if (response.succeeded && onData)
                             onData(std::move(response.body));
                         else if (!response.succeeded && onError)
                             onError(response.errorCode != 0 ? response.errorCode : response.status, response.error);
                     });
    OMBREL_LOG("download started");
}

void DownloadManager::cancelDownload() {
    if (!isDownloading())
        return;
    OMBREL_LOG("canceling download...");
    download.reset();
    OMBREL_LOG("キャンセルした時のストレージパス[%s]", ""); // A download into memory has none.
}

} // namespace ombrel
