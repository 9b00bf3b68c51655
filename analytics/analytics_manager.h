#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "analytics/wk_analytics_event.h"
#include "app/global_state.h"
#include "engine/core/component.h"
#include "engine/platform/http/http_client.h"
#include "level/rules/level_analytics.h"

namespace analytics {

// Reports registration and gameplay events to the analytics service as form posts. It lives
// on the application object for the whole run. The installation registers once for a user id
// and key (kept in the progress store); every event is then queued in memory and sent one
// request at a time, in order, with the id and key first. Sending is rate-limited (a fixed
// window of requests) and waits after every request, longer after a failure. Nothing in the
// game waits for a send or learns its outcome.
//
// Off unless configured: with no analytics address in the settings nothing is queued and no
// connection is ever opened. All of it runs on the main loop; the HTTP client is polled from
// Update and never blocks the frame.
class AnalyticsManager : public engine::Component,
                         public app::AnalyticsEvents,
                         public level::LevelAnalytics {
public:
    // Appended to the analytics address from the settings.
    static constexpr const char* ANALYTICS_PATH = "/api/qel/analytics/";
    static constexpr float DEFAULT_TIMEOUT = 120.0f;
    static constexpr int DEFAULT_REDIRECT_LIMIT = 0;
    static constexpr int MAX_REQUESTS_PER_INTERVAL = 300;
    static constexpr float MAX_REQUESTS_INTERVAL = 3600.0f;
    static constexpr float COOLDOWN_AFTER_SUCCESSFUL_REQUEST = 1.0f;
    static constexpr float COOLDOWN_AFTER_FAILED_REQUEST = 60.0f;
    // Answers are 16 bytes or nothing; a longer one aborts its transfer.
    static constexpr std::size_t MAX_ANSWER_BYTES = 4096;
    // Events beyond this many waiting are dropped, so a service that is down for a long run
    // cannot grow the queue without bound.
    static constexpr std::size_t MAX_QUEUED_EVENTS = 1000;
    static constexpr std::size_t REGISTRATION_ANSWER_BYTES = 16;

    // Configured before Start. Test mode sends test_group "-1"; the time-out is in engine
    // seconds (tests shorten it).
    bool testMode = false;
    float requestTimeout = DEFAULT_TIMEOUT;

    // ---- what the game reports (each only queues; none sends directly) -----------------
    void AppStartup();
    void LevelComplete(const level::LevelState& levelState) override;
    void AgreedToTOS() override;
    void FirstSceneLoad(const std::string& sceneName) override;
    void ThemeManagerAccessed() override;
    void ThemeUnlocked(std::uint32_t themeNumber, bool usedCoins) override;
    void MinigameTokenUsed(int outcome) override;
    void UserRating(int rating) override;
    void Migration(int migrationType) override;
    void DailyPuzzleAttempt(std::uint16_t puzzleIndex) override;
    void Showcase(int showcase) override;
    void QueueAnalyticsEvent(const std::string& path, engine::http::FormFields data);

    // ---- state, for the game's tools and tests -----------------------------------------
    bool IsConfigured() const { return !analyticsUrl_.empty(); }
    bool webRequestInProgress() const { return webRequestInProgress_; }
    bool allowAnalytics() const { return allowAnalytics_; }
    const std::optional<std::string>& analyticsUserId() const { return analyticsUserId_; }
    const std::optional<std::string>& analyticsKey() const { return analyticsKey_; }
    const std::deque<WKAnalyticsEvent>& eventQueue() const { return eventQueue_; }
    int requestsMade() const { return requestsMade_; }
    float maxRequestsTimer() const { return maxRequestsTimer_; }
    float requestCooldownTimer() const { return requestCooldownTimer_; }
    // The base address events are posted below ("" when analytics is off).
    const std::string& analyticsUrl() const { return analyticsUrl_; }

    // ---- form helpers ------------------------------------------------------------------
    static std::uint32_t CreateUintFromBytes(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                                             std::uint8_t b4);
    // The first maxChars characters (UTF-8 code points) of s; "" for no text.
    static std::string PrepString(const std::optional<std::string>& s, std::size_t maxChars);
    static std::string GetPlatform() { return "A"; }
    static std::string GetGraphicsDeviceType();
    std::string GetTestGroupId() const;
    std::string GetCurrentSceneName() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Register();
    void StartEvent(const WKAnalyticsEvent& e);
    void SendRegistrationRequest(const std::string& path, const engine::http::FormFields& formData);
    void SendAnalyticsEvent(const std::string& path, const engine::http::FormFields& formData);
    void SendSaveFileCorruptNotice();
    engine::http::HttpRequest SetRequestOptions(const std::string& path,
                                                engine::http::FormFields formData) const;
    void OnRegistrationAnswer(const engine::http::HttpResponse& response);
    void OnEventAnswer(const engine::http::HttpResponse& response);
    std::string OperatingSystem() const;
    std::string InstallerName() const;
    save::PersistentStateSaverV1* Store() const;

    bool webRequestInProgress_ = false;
    bool allowAnalytics_ = false;
    std::optional<std::string> analyticsUserId_;
    std::optional<std::string> analyticsKey_;
    std::deque<WKAnalyticsEvent> eventQueue_;
    int requestsMade_ = 0;
    float maxRequestsTimer_ = 0.0f;
    float requestCooldownTimer_ = 0.0f;
    std::string analyticsUrl_;
    std::unique_ptr<engine::http::HttpClient> client_;
    bool isInstance_ = false;
};

// Puts the analytics client on the application object (the composition root installs this as
// the object's service hook).
void AddAnalyticsManager(app::GlobalState& globalState);

}  // namespace analytics
