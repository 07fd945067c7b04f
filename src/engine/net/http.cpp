// Fetches http and https addresses through libcurl, each on a thread of its own.
#include "engine/net/http.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/c_handle.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

// A Transfer runs perform on its own thread, where libcurl calls onData and onTick, and then posts
// complete to the main thread. The response belongs to the transfer's thread until that post and
// to the main thread afterwards, so it needs no lock. The cancel flag is read on both threads and
// is therefore atomic. The user's callbacks run only on the main thread.
constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 10;
// Serves twice: as the longest wait for a connection, and as the time for which a transfer may
// stay below one byte a second. The total time is not limited, so a slow but steady download can
// finish.
constexpr long kPatienceSeconds = 30;
constexpr std::size_t kMaxBodySize = 512 << 20;

// Has to be owned by a shared_ptr before start is called, because shared_from_this throws
// otherwise.
class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    using CancelFlag = std::shared_ptr<const std::atomic<bool>>;

    Transfer(std::string url, Download::Progress progress, HttpCompletion completion, CancelFlag cancelled,
             std::string bodyFile)
        : url(std::move(url)), progress(std::move(progress)), completion(std::move(completion)),
          cancelled(std::move(cancelled)), bodyFile(std::move(bodyFile)) {}

    void start() {
        // A static local is initialized once even when several threads get here together, so
        // libcurl is set up before the first transfer's thread uses it.
        [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
        // The thread and the posted functions hold the object, since the caller drops its own
        // pointer as soon as start returns.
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
        // Set apart from the first address, so that a redirect cannot lead to another scheme
        // either.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its timeouts, which is not safe with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onTick);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // libcurl calls onTick only when this is off; without it a cancelled transfer would run
        // on.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    // The body file is opened before the request, so a path that cannot be written costs no
    // traffic; a symbolic link at its end is refused too. Even the early return is followed by
    // complete, so the caller still hears of it.
    void perform() {
        // A large body would otherwise be held in memory, and more than once while it grows.
        if (!bodyFile.empty() &&
            (file = open(bodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)) < 0) {
            response.errorCode = CURLE_WRITE_ERROR;
            response.error = format("Cannot write %s", bodyFile.c_str());
            return;
        }
        const CHandle<CURL, curl_easy_cleanup> curl(curl_easy_init());
        // Valid only until perform returns. The callbacks and getStatus use it on this thread, and
        // nothing on the main thread may.
        handle = curl.get();
        configure(handle);
        CURLcode code = curl_easy_perform(handle);
        // The file is closed whatever the outcome. Some write errors show only at the close, so
        // that turns a success into a failure, but it does not hide an earlier error.
        if (file >= 0 && close(file) != 0 && code == CURLE_OK)
            code = CURLE_WRITE_ERROR;
        response.status = getStatus();
        response.errorCode = code;
        // libcurl counts a 404 as a success, because it did get an answer. Its page is then in the
        // body or the body file, so callers have to look at this flag.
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

    // Returning less than was offered makes libcurl stop with a write error, which is how a body
    // that is too large or cannot be kept ends the transfer.
    static std::size_t onData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (transfer.response.size + size > kMaxBodySize) {
            OMBREL_NOTICE("Refused %s: its body is larger than %zu bytes", transfer.url.c_str(), kMaxBodySize);
            return 0;
        }
        if (!transfer.keep(data, size))
            return 0;
        transfer.response.size += size;
        // The page of an error status is not told as progress.
        if (transfer.progress && transfer.hasGoodStatus())
            transfer.reportProgress();
        return size;
    }

    // Anything but zero makes libcurl abort the transfer.
    static int onTick(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(context)->isCancelled() ? 1 : 0;
    }

    bool keep(const char* data, std::size_t size) {
        if (file < 0) {
            response.body.append(data, size);
            return true;
        }
        // A write may take only a part: of 1000 bytes it may take 600, and the next round offers
        // the other 400. One that a signal interrupted is tried again.
        for (std::size_t kept = 0; kept < size;) {
            const ssize_t written = write(file, data + kept, size - kept);
            if (written > 0)
                kept += static_cast<std::size_t>(written);
            else if (written == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    // Runs on the transfer's thread and copies the numbers into the posted function, since the
    // response keeps growing and the handle may be gone by then. A length the server did not state
    // is -1 and is passed on as 0.
    void reportProgress() {
        curl_off_t length = 0;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        Scheduler::getInstance().performInMainThread(
            [self = shared_from_this(), received = static_cast<std::int64_t>(response.size), length] {
                // Tested again on the main thread, because the cancel may come after the post.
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
    std::string bodyFile;
    int file = -1;
    CURL* handle = nullptr;
    HttpResponse response;
};

} // namespace

// Gives no cancel flag, so the transfer runs until it ends by itself.
void httpGet(const std::string& url, HttpCompletion completion, const std::string& bodyFile) {
    std::make_shared<Transfer>(url, nullptr, std::move(completion), nullptr, bodyFile)->start();
}

// Shares its flag with the transfer: once that is set, the next tick aborts the transfer, and
// progress or completion not yet called stays uncalled.
Download::Download(const std::string& url, Progress progress, HttpCompletion completion, const std::string& bodyFile) {
    std::make_shared<Transfer>(url, std::move(progress), std::move(completion), cancelled, bodyFile)->start();
}

} // namespace ombrel
