// The libcurl client against real servers on loopback: what goes on the wire, every way a
// request can end, and time-outs counted on the engine's clock.
#include "engine/platform/http/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/engine/platform/http/loopback_server.h"

namespace engine::http {
namespace {

using engine::test::LoopbackServer;

// Each test gets a new client and a server of its own. The order inside a test is fixed: register
// the handlers, call Start, then post to an address made by peer.Url. Handlers run on the server's
// side while the test thread polls, so what both touch during a request has to be atomic.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { client = CreateHttpClient(); }

    // Starts a post and polls (with no engine time passing) until it ends, for at most ten
    // seconds of real time; the answer, or none when it did not end.
    std::optional<HttpResponse> PostAndWait(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        // When Post declines the request the callback will not run, so the empty answer goes back
        // at once instead of after ten seconds.
        if (!client->Post(request, [&](const HttpResponse& r) { answer = r; })) return answer;
        // The limit is real time because polling with 0 never advances the engine clock, so the
        // client's own time-out cannot end the loop.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < until) {
            // Poll moves the transfer along and runs the callback on this thread, which is why
            // answer needs no lock. The short sleep leaves the processor to the server.
            client->Poll(0.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return answer;
    }

    HttpRequest To(const std::string& url, FormFields fields = {}) {
        HttpRequest request;
        request.url = url;
        request.fields = std::move(fields);
        return request;
    }

    // The server outlives the client, whose kept-alive connections close first.
    LoopbackServer peer;
    std::unique_ptr<HttpClient> client;
};

// Fields keep the order given: b before a stays that way. A space becomes %20, not a plus sign,
// and a literal plus becomes %2B. Escaping goes byte by byte, so a two-byte UTF-8 letter gives two
// escapes, while - _ . ~ pass unchanged.
TEST(HttpForm, EncodesFieldsInOrderWithEveryReservedByteEscaped) {
    struct Case {
        FormFields fields;
        std::string encoded;
    } cases[] = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"os", "Linux 6.1 x86_64"}}, "os=Linux%206.1%20x86_64"},
        {{{"k", "a&b=c+d%/?"}}, "k=a%26b%3Dc%2Bd%25%2F%3F"},
        {{{"scene", "Level.001"}, {"t", "-_.~"}}, "scene=Level.001&t=-_.~"},
        {{{"u", "\xC3\xA9"}}, "u=%C3%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.encoded);
}

// The scheme is compared without regard to case and must match as a whole, so httpx fails. A
// scheme with no host after it is refused too.
TEST(HttpForm, AcceptsOnlyHttpAndHttpsAddresses) {
    struct Case {
        const char* url;
        bool accepted;
    } cases[] = {
        {"http://127.0.0.1:8080/x", true},
        {"https://example.org", true},
        {"HTTPS://example.org/", true},
        {"ftp://example.org/", false},
        {"file:///etc/passwd", false},
        {"gopher://x", false},
        {"http://", false},
        {"example.org", false},
        {"", false},
        {"httpx://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsHttpAddress(c.url), c.accepted) << c.url;
}

TEST_F(HttpClientTest, PostsTheFormAsOneUrlEncodedBodyWithoutWaitingToContinue) {
    // The handler fills these while the request runs; the test reads them only after the answer
    // has come back. The text (none) in expect survives only if no Expect header was sent.
    std::string body, contentType, expect = "(none)", method;
    peer.server.Post("/api/form/", [&](const httplib::Request& req, httplib::Response& res,
                                       const httplib::ContentReader& reader) {
        // The body arrives in pieces, so they are appended; returning true asks for the next one.
        reader([&](const char* data, size_t size) {
            body.append(data, size);
            return true;
        });
        contentType = req.get_header_value("Content-Type");
        if (req.has_header("Expect")) expect = req.get_header_value("Expect");
        method = req.method;
        res.set_content("thanks", "text/plain");
    });
    ASSERT_TRUE(peer.Start());
    // Over the size (1 MB) at which libcurl would ask for 100-continue if we let it.
    std::string big(1100000, 'x');
    auto answer =
        PostAndWait(To(peer.Url("/api/form/"), {{"user_id", "-5"}, {"key", "7"}, {"big", big}}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::Success) << answer->message;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "thanks");
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(expect, "(none)");
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and the first 40 bytes, not
    // two texts of over a megabyte.
    EXPECT_TRUE(body == "user_id=-5&key=7&big=" + big)
        << body.size() << " bytes: " << body.substr(0, 40);
}

// One client goes through all the endings in turn, so each case also shows that the one before
// left it usable. The handlers cover error statuses, a redirect, and bodies over and exactly at
// the cap of 4096 bytes.
TEST_F(HttpClientTest, ReportsEveryEndingWithItsStatus) {
    peer.server.Post("/500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("broken", "text/plain");
    });
    peer.server.Post("/redirect", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(peer.Url("/landed"), 302);
    });
    // Counted by a handler and read by the test, hence atomic. It must stay 0: the redirect itself
    // is the answer, reported as status 302.
    std::atomic<int> landed = 0;
    peer.server.Post("/landed", [&](const httplib::Request&, httplib::Response& res) {
        ++landed;
        res.set_content("followed", "text/plain");
    });
    peer.server.Post("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'b'), "application/octet-stream");
    });
    peer.server.Post("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // No length up front: the cap has to stop it while it arrives.
        res.set_chunked_content_provider("application/octet-stream",
                                         [](size_t, httplib::DataSink& sink) {
                                             std::string block(1000, 'c');
                                             // Ten blocks make 10000 bytes. The cap of 4096 is
                                             // passed within the fifth block, at 5000. A failed
                                             // write means the connection is gone, so the provider
                                             // gives up.
                                             for (int i = 0; i < 10; ++i) {
                                                 if (!sink.write(block.data(), block.size()))
                                                     return false;
                                             }
                                             sink.done();
                                             return true;
                                         });
    });
    // Exactly the cap: the limit is inclusive, so this one succeeds with its whole body.
    peer.server.Post("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(4096, 'e'), "application/octet-stream");
    });
    ASSERT_TRUE(peer.Start());
    struct Case {
        std::string url;
        HttpResult result;
        // 0 where no HTTP answer came at all, as for the closed port and the refused scheme. A
        // body over the cap still reports the 200 that arrived before it.
        long status;
        std::size_t bodySize;
    } cases[] = {
        {peer.Url("/500"), HttpResult::HttpError, 500, 6},
        {peer.Url("/redirect"), HttpResult::HttpError, 302, 0},
        {peer.Url("/missing"), HttpResult::HttpError, 404, 0},
        {peer.Url("/big"), HttpResult::BodyTooLarge, 200, 0},
        {peer.Url("/chunked"), HttpResult::BodyTooLarge, 200, 0},
        {peer.Url("/exact"), HttpResult::Success, 200, 4096},
        {"http://127.0.0.1:" + std::to_string(engine::test::ClosedLoopbackPort()) + "/",
         HttpResult::NetworkError, 0, 0},
        {"ftp://127.0.0.1/", HttpResult::Refused, 0, 0},
    };
    for (const Case& c : cases) {
        HttpRequest request = To(c.url, {{"a", "b"}});
        request.maxBodyBytes = 4096;
        auto answer = PostAndWait(request);
        ASSERT_TRUE(answer) << c.url;
        EXPECT_EQ(answer->result, c.result) << c.url << ": " << answer->message;
        EXPECT_EQ(answer->status, c.status) << c.url;
        // How much of an oversized body is kept is left open here, so the 0 in those rows is not
        // checked. Other endings keep theirs: the 500 answer still carries the six bytes of its
        // text.
        if (c.result != HttpResult::BodyTooLarge) {
            EXPECT_EQ(answer->body.size(), c.bodySize) << c.url;
        }
        // The message is empty exactly when the request succeeded, so every other ending has to
        // explain itself.
        EXPECT_EQ(answer->message.empty(), c.result == HttpResult::Success) << c.url;
        EXPECT_FALSE(client->Busy());
    }
    EXPECT_EQ(landed.load(), 0) << "a redirect was followed";
}

TEST_F(HttpClientTest, RefusedAddressSaysWhyAndSendsNothing) {
    auto answer = PostAndWait(To("file:///etc/passwd"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::Refused);
    // The text has to name both the rule and the address that broke it.
    EXPECT_NE(answer->message.find("only http:// and https://"), std::string::npos)
        << answer->message;
    EXPECT_NE(answer->message.find("file:///etc/passwd"), std::string::npos);
}

TEST_F(HttpClientTest, OneRequestInFlightAndTheCompletionNeverRunsInsidePost) {
    peer.server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
        // Keeps the answer back until the test calls Release, so the request is certain to be in
        // flight during the checks before that.
        peer.Hold();
        res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(peer.Start());
    int calls = 0;
    ASSERT_TRUE(client->Post(To(peer.Url("/slow")), [&](const HttpResponse&) { ++calls; }));
    EXPECT_TRUE(client->Busy());
    // The second callback adds 100, not 1, so if it ever ran the count would show which of the two
    // was called.
    EXPECT_FALSE(client->Post(To(peer.Url("/slow")), [&](const HttpResponse&) { calls += 100; }));
    // Polling without an answer must neither finish the request nor run its callback.
    for (int i = 0; i < 50; ++i) client->Poll(0.0f);
    EXPECT_EQ(calls, 0);
    peer.Release();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client->Busy() && std::chrono::steady_clock::now() < until) {
        client->Poll(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(calls, 1);
    // Refused addresses too end only in a later Poll.
    ASSERT_TRUE(client->Post(To("mailto:x@y"), [&](const HttpResponse&) { ++calls; }));
    EXPECT_EQ(calls, 1);
    client->Poll(0.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(HttpClientTest, PeerThatNeverAnswersTimesOutOnTheEngineClock) {
    std::atomic<int> arrived = 0;
    peer.server.Post("/never", [&](const httplib::Request&, httplib::Response& res) {
        ++arrived;
        peer.Hold();
        res.status = 200;
    });
    ASSERT_TRUE(peer.Start());
    std::optional<HttpResponse> answer;
    HttpRequest request = To(peer.Url("/never"));
    request.timeoutSeconds = 5.0f;
    ASSERT_TRUE(client->Post(request, [&](const HttpResponse& r) { answer = r; }));
    // Wait (without engine time) until the peer holds the request, then spend 4.9 s of
    // engine time: still waiting; the next 0.1 s ends it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Real time spent here must not count against the five seconds, so every Poll passes 0.
    while (arrived == 0 && std::chrono::steady_clock::now() < until) {
        client->Poll(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(arrived.load(), 1);
    // 49 steps of 0.1 make 4.9, just under the limit of 5. The last step is 0.11 rather than 0.1,
    // reaching 5.01, so that float rounding in the sum cannot leave it short.
    for (int i = 0; i < 49; ++i) client->Poll(0.1f);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(client->Busy());
    client->Poll(0.11f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::TimedOut);
    EXPECT_FALSE(client->Busy());
}

TEST_F(HttpClientTest, CancelEndsTheRequestAndFreesTheClient) {
    peer.server.Post("/held", [&](const httplib::Request&, httplib::Response&) { peer.Hold(); });
    ASSERT_TRUE(peer.Start());
    std::optional<HttpResponse> answer;
    ASSERT_TRUE(client->Post(To(peer.Url("/held")), [&](const HttpResponse& r) { answer = r; }));
    // Gives the transfer a chance to start, so that Cancel meets a request under way.
    client->Poll(0.0f);
    client->Cancel();
    // Checked with no Poll in between: unlike the other endings, Cancel runs the callback before
    // it returns.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::Cancelled);
    EXPECT_FALSE(client->Busy());
}

}  // namespace
}  // namespace engine::http
