/*
 * Answers a refresh request on a worker thread and presents the result as an HTTP response. Post
 * starts the work, and either Poll delivers the finished answer or Cancel reports a cancellation.
 * A stored `done_` marks the request as pending.
 */
#include "daily/offline/offline_puzzle_service.h"

#include <charconv>

namespace daily {

using engine::http::HttpResponse;
using engine::http::HttpResult;

OfflinePuzzleService::OfflinePuzzleService(std::shared_ptr<DailyPuzzleAnswers> answers, Clock now)
    : answers_(std::move(answers)), now_(std::move(now)) {}

OfflinePuzzleService::~OfflinePuzzleService() {
    // A worker still generating finishes first: it writes only into its own future.
    if (answer_.valid()) answer_.wait();
}

RefreshQuestion OfflinePuzzleService::ReadForm(const engine::http::FormFields& fields) {
    RefreshQuestion question;
    for (const auto& [name, text] : fields) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Without the end test "12x" would read as 12; partial numbers and overflowing ones become
        // 0.
        if (error != std::errc() || end != text.data() + text.size()) value = 0;
        if (name == "revision") question.revision = value;
        if (name == "index") question.index = value;
        if (name == "utc_offset_hours") question.utcOffsetHours = value;
        if (name == "utc_offset_minutes") question.utcOffsetMinutes = value;
    }
    return question;
}

bool OfflinePuzzleService::Post(const engine::http::HttpRequest& request, Completion done) {
    if (Busy() || !answers_) return false;
    done_ = std::move(done);
    const RefreshQuestion question = ReadForm(request.fields);
    // The clock is read on the calling thread, and the worker gets only copies and a shared
    // pointer, never `this`.
    const auto now = now_();
    answer_ = std::async(std::launch::async, [answers = answers_, question, now] {
        return answers->Answer(question, now);
    });
    return true;
}

void OfflinePuzzleService::Poll(float /*elapsedSeconds*/) {
    if (!done_ || !answer_.valid()) return;
    // A zero wait only asks whether the answer is ready and does not block the frame.
    if (answer_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    HttpResponse response;
    response.result = HttpResult::Success;
    response.status = 200;
    response.body = answer_.get();
    // `done_` is cleared before the call, so the callback can Post again without being refused as
    // busy.
    Completion done = std::move(done_);
    done_ = nullptr;
    done(response);
}

void OfflinePuzzleService::Cancel() {
    if (!done_) return;
    Completion done = std::move(done_);
    done_ = nullptr;
    // The worker cannot be interrupted, so cancelling blocks until it finishes and then drops its
    // answer.
    if (answer_.valid()) answer_.wait();
    answer_ = {};
    HttpResponse response;
    response.result = HttpResult::Cancelled;
    response.message = "cancelled";
    done(response);
}

}  // namespace daily
