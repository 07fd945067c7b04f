// Runs one download at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/immortal.h"
#include "engine/net/http.h"

namespace ombrel {

class DownloadManager {
public:
    using OnData = std::function<void(std::string bytes)>;
    using OnError = std::function<void(int errorCode, const std::string& error)>;

    static DownloadManager& getInstance() { return immortal<DownloadManager>(); }

    /// Back to idle.
    void init() { download.reset(); }
    /// Replaces a download that is under way. The callbacks come on the main thread, and any of them may be empty.
    void startDownload(const std::string& url, OnData onData, Download::Progress onProgress, OnError onError);
    /// No callback comes afterwards.
    void cancelDownload();
    /// From `startDownload` until `cancelDownload`.
    bool isDownloading() const { return download.has_value(); }

private:
    std::optional<Download> download;
};

} // namespace ombrel
