// Requests and downloads against a real server.
#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

// Each test sets up answers on a loopback server, starts a transfer and keeps the network turning
// until a callback has changed what the test waits for. The callbacks write to locals of the test,
// so each transfer has to end before its test returns.
class HttpTest : public EngineTest {
protected:
    HttpResponse get(const std::string& url) {
        std::optional<HttpResponse> answer;
        httpGet(url, [&](HttpResponse response) { answer = std::move(response); });
        waitForNetwork(*this, [&] { return answer.has_value(); });
        return answer.value();
    }

    LoopbackServer server;
    // Begins with zero bytes, so code that takes the body for a C string would lose it all, and
    // the end mark shows that the tail arrived.
    const std::string body = std::string(100'000, '\0') + "end";
};

TEST_F(HttpTest, FollowsARedirectToTheBody) {
    const auto response = get(server.serve("/old", {.status = 302, .location = server.serve("/new", {body})}));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    // Neither a direct request nor a redirect may read a local file.
    const std::string localFile = "file://" + writeScratch("secret", "secret");
    for (const std::string& url : {server.getUrl("/absent"), server.serve("/cut", {.body = body, .breaksOff = true}),
                                   server.serve("/loop", {.status = 302, .location = "/loop"}),
                                   server.serve("/local", {.status = 302, .location = localFile}), localFile,
                                   std::string("http://127.0.0.1:1/"), std::string()}) {
        const auto response = get(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_NE(response.body, "secret") << url;
    }
}

TEST_F(HttpTest, ADownloadReportsItsProgressAndMayEndItself) {
    for (const bool tellsLength : {true, false}) {
        std::vector<std::pair<std::int64_t, std::int64_t>> reports;
        std::optional<Download> download;
        download.emplace(
            server.serve("/file", {.body = body, .tellsLength = tellsLength}),
            [&](std::int64_t received, std::int64_t expected) { reports.emplace_back(received, expected); },
            [&](const HttpResponse& response) {
                // Destroys the download from inside its own completion, and the response must
                // still be readable afterwards.
                download.reset();
                EXPECT_EQ(response.body, body);
            });
        ASSERT_TRUE(waitForNetwork(*this, [&] { return !download; }));
        ASSERT_GT(reports.size(), 1U);
        // The last report gives all 100,003 bytes as received, and 0 as expected when the server
        // tells no length.
        EXPECT_THAT(reports.back(), testing::Pair(body.size(), tellsLength ? body.size() : 0));
    }
}

TEST_F(HttpTest, ACancelledDownloadFallsSilent) {
    int calls = 0;
    auto token = std::make_shared<int>();
    // The completion holds the only strong reference, so this expires once the transfer has let go
    // of its callbacks.
    const std::weak_ptr heldByTransfer = token;
    std::optional<Download> download;
    download.emplace(
        server.serve("/file", {body}),
        [&](std::int64_t, std::int64_t) {
            ++calls;
            download.reset();
        },
        [&, token = std::move(token)](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(waitForNetwork(*this, [&] { return heldByTransfer.expired(); }));
    // The first progress report cancels the download, and neither another report nor the
    // completion may follow.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ombrel
