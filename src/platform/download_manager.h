// Runs one download at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/immortal.h"
#include "engine/net/http.h"

namespace ombrel {

class DownloadManager {
public:
    /// Told where the body lies.
    using OnData = std::function<void(const std::string& storagePath)>;
    using OnError = std::function<void(int errorCode, const std::string& error)>;

    /// What `onError` hears when a download is replaced before it has answered.
    static constexpr int kReplaced = -1;

    static DownloadManager& getInstance() { return immortal<DownloadManager>(); }

    /// Back to idle.
    void init();
    /// Downloads into the file at `storagePath`, and replaces a download that is under way, which then hears of it
    /// through its `onError` unless it has answered already. The callbacks come on the main thread, and any of them
    /// may be empty.
    void startDownload(const std::string& url, const std::string& storagePath, OnData onData,
                       Download::Progress onProgress, OnError onError);
    /// No callback comes afterwards.
    void cancelDownload();
    /// From `startDownload` until `cancelDownload`.
    bool isDownloading() const { return download.has_value(); }

private:
    std::optional<Download> download;
    std::string storagePath;
    /// The error callback of the download under way, until it has answered.
    std::shared_ptr<OnError> unanswered;
};

} // namespace ombrel
