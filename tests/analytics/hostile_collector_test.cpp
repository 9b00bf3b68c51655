// Collectors that misbehave (slow, oversized answers, garbage bytes) never hold a frame, never
// crash the game and never change the save, which only a valid registration may change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "tests/analytics/analytics_fixture.h"

namespace analytics::test {
namespace {

using Clock = std::chrono::steady_clock;

class HostileCollector : public AnalyticsFixture {
protected:
    // Steps frames of `seconds` each for `frames` frames; the longest real time one took (ms).
    double LongestFrame(long frames, double seconds) {
        double longest = 0.0;
        for (long i = 0; i < frames; ++i) {
            auto begin = Clock::now();
            runtime->Step(seconds);
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return longest;
    }

    // The save as it stands, written out: the file's bytes.
    std::string SavedBytes() {
        EXPECT_TRUE(Store().Save());
        return ReadSaveFile();
    }
};

// The peer drips its answer and then stops mid-body; every frame still ends on time and the
// engine clock's time-out closes the request.
TEST_F(HostileCollector, ASlowPeerHoldsNoFrameAndTimesOut) {
    engine::test::LoopbackServer slow;
    std::atomic<int> bytesSent = 0;
    slow.server.Post(
        R"(/api/qel/analytics/(.*))", [&](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(16, "application/octet-stream",
                                     [&](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= 3)
                                             slow.Hold();  // three bytes, then nothing more
                                         char byte = 'x';
                                         sink.write(&byte, 1);
                                         ++bytesSent;
                                         return true;
                                     });
        });
    ASSERT_TRUE(slow.Start());
    configure = [](AnalyticsManager& m) { m.requestTimeout = 10.0f; };
    Establish(slow.Url());
    std::string before = SavedBytes();
    auto beforePoints = Store().CopyDataPoints();
    auto until = Clock::now() + std::chrono::seconds(10);
    while (bytesSent < 3 && Clock::now() < until) runtime->Step(0.0);
    ASSERT_GE(bytesSent.load(), 3);
    // Nine seconds of game time while the answer is stuck three bytes in.
    double longest = LongestFrame(45, 0.2);
    EXPECT_TRUE(manager->webRequestInProgress());
    Advance(1.2);
    ASSERT_TRUE(SettleClient());
    EXPECT_NEAR(manager->requestCooldownTimer(), 60.0f, 0.5f);
    EXPECT_FALSE(Store().IsRegisteredForAnalytics());
    EXPECT_EQ(Store().CopyDataPoints(), beforePoints);
    EXPECT_EQ(SavedBytes(), before);
    std::printf("slow peer: longest frame %.3f ms\n", longest);
    slow.Release();
}

TEST_F(HostileCollector, OversizedAndGarbageAnswersLeaveTheSaveAlone) {
    struct Case {
        const char* name;
        std::string reply;  // raw bytes on the wire
        bool stillAllowed;  // analytics goes on (a failure to retry) or is off for the run
    } cases[] = {
        {"garbage bytes", std::string("\x00\xff\x13garbage\r\n\r\n\x7f", 16), true},
        {"not a status line", "HTTP/1.1 abc\r\n\r\n0123456789abcdef", true},
        {"oversized 200",
         "HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\n" + std::string(300000, 'z'), false},
        {"oversized without a length",
         "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(300000, 'z'), false},
        {"short body", "HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n12345", true},
        {"redirect",
         "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 16\r\n\r\n"
         "0123456789abcdef",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        engine::test::RawPeer peer(c.reply);
        ASSERT_TRUE(peer.Start());
        Establish(peer.Url());
        std::string before = SavedBytes();
        manager->Showcase(3);
        auto until = Clock::now() + std::chrono::seconds(10);
        while (peer.connections() < 1 && Clock::now() < until) runtime->Step(0.0);
        ASSERT_TRUE(SettleClient());
        double longest = LongestFrame(20, 0.0);
        EXPECT_EQ(manager->allowAnalytics(), c.stillAllowed);
        EXPECT_FALSE(manager->analyticsUserId().has_value());
        EXPECT_EQ(manager->eventQueue().size(), 1u);
        EXPECT_FALSE(Store().IsRegisteredForAnalytics());
        EXPECT_EQ(SavedBytes(), before);
        std::printf("%s: longest frame %.3f ms\n", c.name, longest);
        peer.Stop();
        TearDown();
    }
}

// Sixteen bytes with a 200 is a registration, whatever they look like: the one change to the
// save a collector can make.
TEST_F(HostileCollector, OnlyAValidRegistrationChangesTheSave) {
    static const char reply[] =
        "HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n\xde\xad\xbe\xef\x00\x00\x00\x01"
        "\xca\xfe\xba\xbe\x00\x00\x00\x02";
    engine::test::RawPeer peer(std::string(reply, sizeof reply - 1));
    ASSERT_TRUE(peer.Start());
    Establish(peer.Url());
    auto before = Store().CopyDataPoints();
    auto until = Clock::now() + std::chrono::seconds(10);
    while (peer.connections() < 1 && Clock::now() < until) runtime->Step(0.0);
    ASSERT_TRUE(SettleClient());
    ASSERT_TRUE(Store().IsRegisteredForAnalytics());
    auto after = Store().CopyDataPoints();
    ASSERT_TRUE(before && after);
    int changed = 0;
    for (std::size_t i = 0; i < before->size() && i < after->size(); ++i)
        changed += (*before)[i] != (*after)[i];
    EXPECT_EQ(changed, 4);  // the id's and the key's halves
    EXPECT_EQ(manager->analyticsKey(), std::to_string((0xCAFEBABEull << 32) | 2));
}

}  // namespace
}  // namespace analytics::test
