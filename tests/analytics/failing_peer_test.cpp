// Peers that fail (refusing, erroring, never answering): the failed request stays first and is
// tried again a minute of game time later, and nothing queued behind it overtakes it.
#include <gtest/gtest.h>

#include "tests/analytics/analytics_fixture.h"

namespace analytics::test {
namespace {

using AnalyticsManagerTest = AnalyticsFixture;

class FailingPeer : public AnalyticsFixture {
protected:
    // A run that starts registered: its queue holds app_startup/ and then showcase/.
    void StartRegisteredRun(const std::string& address) {
        // A collector of its own, so the peer under test counts only what the registered run
        // sends. It is destroyed on return, by when the new runtime has replaced the run that used
        // it.
        RecordingCollector healthy;
        ASSERT_TRUE(healthy.Start());
        Establish(healthy.BaseAddress());
        ASSERT_TRUE(Settle(healthy, 1));
        ASSERT_TRUE(Store().IsRegisteredForAnalytics());
        Store().Save();
        runtime = std::make_unique<engine::Runtime>();
        Establish(address);
        manager->Showcase(7);
        // The startup event may already be in flight here, but an event leaves the queue only once
        // it has succeeded.
        ASSERT_EQ(manager->eventQueue().size(), 2u);
    }
    // Waits (no engine time) until the peer has seen `n` requests.
    void WaitForArrivals(RecordingCollector& collector, int n) {
        // Settle would not do here: with a peer that never answers, the request stays in flight
        // and Settle would run to its limit.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (collector.count() < n && std::chrono::steady_clock::now() < until) {
            runtime->Step(0.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_EQ(collector.count(), n);
    }
};

TEST_F(FailingPeer, AFailedEventStaysAtTheHeadAndIsRetriedAfterSixtySecondsOfEngineTime) {
    enum class Fault { Refused, Status500, NeverAnswers };
    for (Fault fault : {Fault::Refused, Fault::Status500, Fault::NeverAnswers}) {
        SCOPED_TRACE(static_cast<int>(fault));
        SetUp();
        configure = [](AnalyticsManager& m) { m.requestTimeout = 5.0f; };
        RecordingCollector peer;
        ASSERT_TRUE(peer.Start());
        std::string address = peer.BaseAddress();
        // Nothing listens on this port, so the peer sees no request and requestsMade is the only
        // count of the attempts.
        if (fault == Fault::Refused)
            address = "http://127.0.0.1:" + std::to_string(engine::test::ClosedLoopbackPort());
        if (fault == Fault::Status500)
            peer.SetAnswer([](const SeenRequest&, httplib::Response& res) { res.status = 500; });
        if (fault == Fault::NeverAnswers)
            peer.SetAnswer([&](const SeenRequest&, httplib::Response&) { peer.peer.Hold(); });
        StartRegisteredRun(address);
        // A fatal assertion in a helper only leaves the helper, so the test has to stop itself.
        if (HasFatalFailure()) return;

        for (int attempt = 1; attempt <= 2; ++attempt) {
            if (fault != Fault::Refused) WaitForArrivals(peer, attempt);
            if (fault == Fault::NeverAnswers) {
                // Still waiting just short of the time-out; the engine clock ends it.
                Advance(4.8);
                EXPECT_TRUE(manager->webRequestInProgress());
                // Takes the request to 5.2 s, past the 5 s time-out. The 0.2 s beyond it already
                // count towards the retry delay, which is why the next wait is 59.6 s and not 59.8
                // s.
                Advance(0.4);
            }
            ASSERT_TRUE(SettleClient());
            // Failed attempts count as requests too. This run made no registration, so the number
            // equals the attempt.
            EXPECT_EQ(manager->requestsMade(), attempt);
            ASSERT_EQ(manager->eventQueue().size(), 2u);
            EXPECT_EQ(manager->eventQueue().front().GetPath(), "app_startup/");
            // Nothing is tried again before sixty seconds have passed.
            Advance(59.8 - (fault == Fault::NeverAnswers ? 0.2 : 0.0));
            ASSERT_TRUE(SettleClient());
            EXPECT_EQ(manager->requestsMade(), attempt);
            Advance(0.4);
        }
        if (fault != Fault::Refused) {
            auto seen = peer.Seen();
            // The last step may have started a third attempt, so only the paths are checked, not
            // how many there are.
            for (const SeenRequest& r : seen) EXPECT_EQ(r.path, "app_startup/");
        }
        peer.peer.Release();
        TearDown();
    }
}

TEST_F(FailingPeer, AfterTheFailureTheQueueDrainsInItsOrder) {
    RecordingCollector peer;
    ASSERT_TRUE(peer.Start());
    peer.SetAnswer([](const SeenRequest&, httplib::Response& res) { res.status = 503; });
    StartRegisteredRun(peer.BaseAddress());
    ASSERT_TRUE(Settle(peer, 1));
    // Set before engine time moves, so the retry gets the new answer. An empty body is enough for
    // an event; only registration needs content.
    peer.SetAnswer(
        [](const SeenRequest&, httplib::Response& res) { res.set_content("", "text/plain"); });
    Advance(60.2);
    ASSERT_TRUE(Settle(peer, 2));
    // After a success the next event waits for the ordinary one-second cool-down, not for sixty
    // seconds.
    Advance(1.2);
    ASSERT_TRUE(Settle(peer, 3));
    auto seen = peer.Seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "app_startup/");
    EXPECT_EQ(seen[1].path, "app_startup/");
    EXPECT_EQ(seen[2].path, "showcase/");
    EXPECT_TRUE(manager->eventQueue().empty());
}

TEST_F(AnalyticsManagerTest, AFailedRegistrationIsTriedAgainAfterSixtySeconds) {
    RecordingCollector peer;
    ASSERT_TRUE(peer.Start());
    peer.SetAnswer([](const SeenRequest&, httplib::Response& res) { res.status = 500; });
    Establish(peer.BaseAddress());
    ASSERT_TRUE(Settle(peer, 1));
    // An error status is not treated like an answer of the wrong size: analytics stays on and
    // registration is tried again.
    EXPECT_TRUE(manager->allowAnalytics());
    Advance(59.8);
    ASSERT_TRUE(SettleClient());
    EXPECT_EQ(peer.count(), 1);
    Advance(0.4);
    ASSERT_TRUE(Settle(peer, 2));
    EXPECT_EQ(peer.Seen()[1].path, "register/");
    EXPECT_FALSE(Store().IsRegisteredForAnalytics());
}

}  // namespace
}  // namespace analytics::test
