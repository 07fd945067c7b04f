// Fetches http and https addresses in the background.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ombrel {

struct HttpResponse {
    /// Whether the whole body arrived, with a status from 200 to 299.
    bool succeeded = false;
    /// 0 when no server answered.
    int status = 0;
    /// Empty when the body went to a file.
    std::string body;
    /// How much of the body arrived, in memory or in the file.
    std::uint64_t size = 0;
    /// The transport's own code; 0 when the transfer itself went well.
    int errorCode = 0;
    std::string error;
};

using HttpCompletion = std::function<void(HttpResponse response)>;

/// Sends a GET request, follows redirects and verifies certificates. Other schemes fail, also behind a redirect. The
/// completion comes once, on the main thread. With a `bodyFile`, the body goes into that file, which is created or
/// truncated, instead of into memory; the file is the caller's to remove, whatever the outcome.
void httpGet(const std::string& url, HttpCompletion completion, const std::string& bodyFile = "");

/// A GET request that reports its progress and can be cancelled. Main thread only.
class Download {
public:
    /// `expected` is 0 when the server does not tell the length.
    using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

    /// The body goes into `bodyFile`, if one is given, as for `httpGet`.
    Download(const std::string& url, Progress progress, HttpCompletion completion, const std::string& bodyFile = "");
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    /// Cancels: no callback comes afterwards. A download may be destroyed from inside its own callbacks.
    ~Download() { *cancelled = true; }

private:
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace ombrel
