/*
 * Runs one refresh of the daily puzzle catalogue at a time over HTTP. RefreshPuzzles checks the
 * limits, posts a form and returns; Update polls the client, which reports back through OnAnswer.
 * That method sorts the answer into a result code with a cool-down and, on success, changes the
 * catalogue. The in-progress flag, the cool-down timer and the request counter together decide
 * whether the next refresh may start, and the two timers only advance in Update.
 */
#include "daily/service/daily_puzzle_interface.h"

#include <cstdlib>

#include "daily/service/daily_puzzle_response.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"

namespace daily {

using engine::http::FormFields;
using engine::http::HttpResponse;
using engine::http::HttpResult;

std::string DailyPuzzleInterface::GetResultMessage() const {
    switch (resultCode_) {
        case RESULT_SUCCESS:
            return "Daily puzzles\nare up to date!";
        case RESULT_NETWORK_ERROR:
            return "Unable to connect.\nCheck internet access.";
        default:
            return "Unable to refresh.\nTry again later. Error: " + std::to_string(resultCode_);
    }
}

// Both parts carry the sign, so it survives when the hours are zero: -1800 s gives 0 and -30, and
// -34200 s gives -9 and -30.
void DailyPuzzleInterface::SplitUtcOffset(long offsetSeconds, int& hours, int& minutes) {
    long magnitude = std::labs(offsetSeconds);
    int sign = offsetSeconds < 0 ? -1 : 1;
    hours = sign * static_cast<int>(magnitude / 3600);
    minutes = sign * static_cast<int>((magnitude % 3600) / 60);
}

void DailyPuzzleInterface::UpdateUTCOffsets() {
    SplitUtcOffset(engine::platform::LocalUtcOffsetSeconds(), utc_offset_hours, utc_offset_minutes);
}

FormFields DailyPuzzleInterface::RefreshForm(std::uint16_t revision, int nextIndex, int hours,
                                             int minutes) {
    // The offset is clamped only in the form, so an offset of 20 hours is sent as 16 while the
    // public field keeps 20.
    return {{"revision", std::to_string(revision)},
            {"index", std::to_string(nextIndex)},
            {"utc_offset_hours", std::to_string(ClampInt(hours, -16, 16))},
            {"utc_offset_minutes", std::to_string(ClampInt(minutes, -59, 59))}};
}

void DailyPuzzleInterface::RefreshPuzzles() {
    // A refused call leaves the result code, the timers and the counter untouched.
    if (DisallowRefresh() || !catalogue || (serviceAddress.empty() && !clientFactory)) return;
    UpdateUTCOffsets();
    // Must be set before sending: a post that does not start clears it again, and setting it
    // afterwards would block every later refresh.
    webRequestInProgress_ = true;
    // This counts attempts, so a post that does not start still uses up one of the window's
    // requests.
    ++numRequests_;
    SendRefreshPuzzlesRequest(RefreshForm(catalogue->GetCurrentRevision(),
                                          catalogue->GetNextPuzzleIndex(), utc_offset_hours,
                                          utc_offset_minutes));
}

engine::http::HttpRequest DailyPuzzleInterface::SetRequestOptions(FormFields formData) const {
    engine::http::HttpRequest request;
    request.url = serviceAddress + API_PATH;
    request.fields = std::move(formData);
    request.timeoutSeconds = requestTimeout;
    // The client keeps an answer of exactly this size and aborts a longer one.
    request.maxBodyBytes = MAX_ALLOWED_RESPONSE_SIZE;
    return request;
}

void DailyPuzzleInterface::SendRefreshPuzzlesRequest(FormFields formData) {
    // The client is made at the first refresh and then reused, so a clientFactory changed later
    // has no effect on it.
    if (!client_) client_ = clientFactory ? clientFactory() : engine::http::CreateHttpClient();
    bool started = client_->Post(SetRequestOptions(std::move(formData)),
                                 [this](const HttpResponse& response) { OnAnswer(response); });
    // Without a started request the flag is cleared here; the result code and cool-down are not
    // set on this path.
    if (!started) webRequestInProgress_ = false;
}

void DailyPuzzleInterface::OnAnswer(const HttpResponse& response) {
    // Starts from the client's message; the branches for an empty or unusable body replace it with
    // their own.
    resultDetail_ = response.message;
    // An oversized body is a size error only under a success status. Its cool-down of 1e9 s in
    // effect ends refreshing for this component, since floats near that value lie 64 apart and
    // subtracting a normal frame time leaves it unchanged.
    if (response.result == HttpResult::BodyTooLarge && response.statusOk()) {
        SetResult(RESULT_RESPONSE_SIZE_ERROR, COOLDOWN_AFTER_RESPONSE_SIZE_ERROR);
    } else if (response.result == HttpResult::HttpError) {
        // Redirects land here too: they are never followed.
        SetResult(RESULT_SERVER_ERROR, COOLDOWN_AFTER_SERVER_ERROR);
    } else if (!response.ok()) {
        SetResult(RESULT_NETWORK_ERROR, COOLDOWN_AFTER_NETWORK_ERROR);
    } else if (response.body.empty()) {
        resultDetail_ = "the answer is empty";
        SetResult(RESULT_VALIDATION_ERROR, COOLDOWN_AFTER_VALIDATION_ERROR);
    } else {
        auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(response.body.data()),
                               response.body.size());
        std::optional<DailyPuzzleResponse> parsed = DailyPuzzleResponse::Parse(bytes);
        // The catalogue changes only once the whole body has been read and found to fit it.
        bool fits =
            parsed && catalogue &&
            (parsed->firstIndex == 0 || parsed->firstIndex == catalogue->GetNextPuzzleIndex());
        // With 40 configurations held, only a first index of 0 or 40 fits; a gap or an overlap
        // would put puzzles at the wrong indices.
        if (!fits) {
            resultDetail_ = parsed ? "the first index does not continue the catalogue"
                                   : "the answer cannot be read";
            SetResult(RESULT_PARSING_ERROR, COOLDOWN_AFTER_PARSING_ERROR);
        } else {
            if (parsed->firstIndex == 0) {
                catalogue->ResetState(parsed->revision, parsed->startDate, parsed->startDayOfWeek,
                                      std::move(parsed->puzzles));
            } else {
                catalogue->AddToState(parsed->revision, parsed->startDate, parsed->startDayOfWeek,
                                      std::move(parsed->puzzles));
            }
            catalogue->Save();  // a catalogue too big to write still counts as updated
            SetResult(RESULT_SUCCESS, COOLDOWN_AFTER_SUCCESS);
        }
    }
    webRequestInProgress_ = false;
}

void DailyPuzzleInterface::SetResult(int code, float cooldown) {
    resultCode_ = code;
    requestCooldownTimer_ = cooldown;
}

void DailyPuzzleInterface::Update() {
    // The client is polled on unscaled time, while the limits below use deltaTime. Polling first
    // means that a cool-down set by an answer in this call already loses this frame's time.
    if (client_) client_->Poll(runtime().time().unscaledDeltaTime());
    float frameTime = runtime().time().deltaTime();
    maxRequestsTimer_ -= frameTime;
    // The window is fixed, not sliding: the count drops to zero when it ends, however recent the
    // last request was.
    if (maxRequestsTimer_ < 0.0f) {
        maxRequestsTimer_ = MAX_REQUESTS_INTERVAL;
        numRequests_ = 0;
    }
    if (requestCooldownTimer_ > COOLDOWN_FLOOR) requestCooldownTimer_ -= frameTime;
}

void DailyPuzzleInterface::OnDestroy() {
    client_.reset();  // drops a request in flight without reporting it
}

}  // namespace daily
