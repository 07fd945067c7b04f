// Fetches http and https addresses through libcurl, each on a thread of its own.
#include "engine/net/http.h"

#include <thread>
#include <utility>

#include <curl/curl.h>

#include "engine/base/c_handle.h"
#include "engine/base/format.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kPatienceSeconds = 30;
constexpr std::size_t kMaxBodySize = 512 << 20;

class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    using CancelFlag = std::shared_ptr<const std::atomic<bool>>;

    Transfer(std::string url, Download::Progress progress, HttpCompletion completion, CancelFlag cancelled)
        : url(std::move(url)), progress(std::move(progress)), completion(std::move(completion)),
          cancelled(std::move(cancelled)) {}

    void start() {
        [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
        std::thread([self = shared_from_this()] {
            self->perform();
            Scheduler::getInstance().performInMainThread([self] { self->complete(); });
        }).detach();
    }

private:
    bool isCancelled() const { return cancelled && *cancelled; }

    void configure(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onTick);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    void perform() {
        const CHandle<CURL, curl_easy_cleanup> curl(curl_easy_init());
        handle = curl.get();
        configure(handle);
        const CURLcode code = curl_easy_perform(handle);
        response.status = getStatus();
        response.errorCode = code;
        response.succeeded = code == CURLE_OK && hasGoodStatus();
        if (!response.succeeded)
            response.error = code != CURLE_OK ? curl_easy_strerror(code) : format("HTTP status %d", response.status);
    }

    int getStatus() const {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    bool hasGoodStatus() const { return getStatus() / 100 == 2; }

    static std::size_t onData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (transfer.response.body.size() + size > kMaxBodySize)
            return 0;
        transfer.response.body.append(data, size);
        if (transfer.progress && transfer.hasGoodStatus())
            transfer.reportProgress();
        return size;
    }

    static int onTick(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(context)->isCancelled() ? 1 : 0;
    }

    void reportProgress() {
        curl_off_t length = 0;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        Scheduler::getInstance().performInMainThread(
            [self = shared_from_this(), received = std::ssize(response.body), length] {
                if (!self->isCancelled())
                    self->progress(received, std::max<curl_off_t>(length, 0));
            });
    }

    void complete() {
        // What the callbacks hold is let go here, on the main thread, whichever thread is the last to hold this.
        progress = {};
        const auto done = std::exchange(completion, {});
        if (done && !isCancelled())
            done(std::move(response));
    }

    std::string url;
    Download::Progress progress;
    HttpCompletion completion;
    CancelFlag cancelled;
    CURL* handle = nullptr;
    HttpResponse response;
};

} // namespace

void httpGet(const std::string& url, HttpCompletion completion) {
    std::make_shared<Transfer>(url, nullptr, std::move(completion), nullptr)->start();
}

Download::Download(const std::string& url, Progress progress, HttpCompletion completion) {
    std::make_shared<Transfer>(url, std::move(progress), std::move(completion), cancelled)->start();
}

} // namespace ombrel
