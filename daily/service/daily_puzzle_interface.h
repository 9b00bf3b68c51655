#pragma once

#include <functional>
#include <memory>
#include <string>

#include "daily/service/daily_catalogue_updates.h"
#include "engine/core/component.h"
#include "engine/platform/http/http_client.h"

namespace daily {

// Fetches new daily puzzles from the puzzle service and merges them into the catalogue. One
// form post says how much of the catalogue the game has (revision, next index, the local UTC
// offset); the answer holds the missing puzzles or a full replacement. The client limits
// itself (a window of requests per hour, a cool-down after every result), keeps the last
// result and offers it as the daily puzzle menu's message. The request is polled from Update:
// the frame never waits on the network.
class DailyPuzzleInterface : public engine::Component {
public:
    static constexpr const char* API_PATH = "/api/qel/daily/";
    static constexpr float DEFAULT_TIMEOUT = 30.0f;
    static constexpr int DEFAULT_REDIRECT_LIMIT = 0;
    static constexpr std::size_t MAX_ALLOWED_RESPONSE_SIZE = 1048576;
    static constexpr int MAX_REQUESTS_PER_INTERVAL = 200;
    static constexpr float MAX_REQUESTS_INTERVAL = 3600.0f;
    static constexpr float COOLDOWN_AFTER_SUCCESS = 10.0f;
    static constexpr float COOLDOWN_AFTER_NETWORK_ERROR = 5.0f;
    static constexpr float COOLDOWN_AFTER_SERVER_ERROR = 10.0f;
    static constexpr float COOLDOWN_AFTER_NULL_DATA_ERROR = 10.0f;
    static constexpr float COOLDOWN_AFTER_VALIDATION_ERROR = 10.0f;
    static constexpr float COOLDOWN_AFTER_RESPONSE_SIZE_ERROR = 1.0e9f;
    static constexpr float COOLDOWN_AFTER_PARSING_ERROR = 30.0f;
    // The cool-down keeps counting below zero only this far.
    static constexpr float COOLDOWN_FLOOR = -10.0f;

    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_NETWORK_ERROR = 1;
    static constexpr int RESULT_SERVER_ERROR = 2;
    // Our HTTP client always hands over a body (possibly empty), so this code never occurs.
    static constexpr int RESULT_NULL_DATA_ERROR = 3;
    static constexpr int RESULT_VALIDATION_ERROR = 4;
    static constexpr int RESULT_RESPONSE_SIZE_ERROR = 5;
    static constexpr int RESULT_PARSING_ERROR = 6;

    // Configured before the first refresh: the service base address (from the settings; a
    // refresh without one or a client maker does nothing), the catalogue it updates, and the
    // time-out in engine seconds (tests shorten it).
    std::string serviceAddress;
    // Makes the client a refresh talks through (the offline service inside the game); none
    // makes the libcurl client.
    std::function<std::unique_ptr<engine::http::HttpClient>()> clientFactory;
    DailyCatalogueUpdates* catalogue = nullptr;
    float requestTimeout = DEFAULT_TIMEOUT;

    // Fields, as the menu and tests read them.
    int utc_offset_hours = 0;
    int utc_offset_minutes = 0;

    void RefreshPuzzles();
    bool IsRefreshInProgress() const { return webRequestInProgress_; }
    bool InCooldown() const { return requestCooldownTimer_ > 0.0f; }
    bool ExceededMaxRequests() const { return numRequests_ >= MAX_REQUESTS_PER_INTERVAL; }
    int GetResultCode() const { return resultCode_; }
    std::string GetResultMessage() const;
    // Why the last request failed at the network or HTTP level ("" after a success): for the
    // refresh tool and logs, never shown to the player.
    const std::string& GetResultDetail() const { return resultDetail_; }
    float requestCooldownTimer() const { return requestCooldownTimer_; }
    float maxRequestsTimer() const { return maxRequestsTimer_; }
    int numRequests() const { return numRequests_; }

    static int ClampInt(int value, int min, int max) {
        return value < min ? min : value > max ? max : value;
    }
    // Hours and minutes of an offset east of UTC, both carrying its sign (−3 h 30 min: −3, −30).
    static void SplitUtcOffset(long offsetSeconds, int& hours, int& minutes);
    // The refresh form for a catalogue and an offset, fields in their order.
    static engine::http::FormFields RefreshForm(std::uint16_t revision, int nextIndex, int hours,
                                                int minutes);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool DisallowRefresh() const {
        return webRequestInProgress_ || InCooldown() || ExceededMaxRequests();
    }
    void UpdateUTCOffsets();
    engine::http::HttpRequest SetRequestOptions(engine::http::FormFields formData) const;
    void SendRefreshPuzzlesRequest(engine::http::FormFields formData);
    void OnAnswer(const engine::http::HttpResponse& response);
    void SetResult(int code, float cooldown);

    bool webRequestInProgress_ = false;
    float requestCooldownTimer_ = 0.0f;
    float maxRequestsTimer_ = MAX_REQUESTS_INTERVAL;
    int numRequests_ = 0;
    int resultCode_ = RESULT_SUCCESS;
    std::string resultDetail_;
    std::unique_ptr<engine::http::HttpClient> client_;
};

}  // namespace daily
