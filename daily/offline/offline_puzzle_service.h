#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "daily/generator/daily_puzzle_answers.h"
#include "engine/platform/http/http_client.h"

namespace daily {

// The puzzle service inside the game, for a player with no service address set: it takes the
// refresh form as the service would and answers from the generator, so the answer goes
// through the client's own checks and parsing exactly like a downloaded one.
//
// Generating the first catalogue (some 1,500 days, and the peg-jump table on first use) takes
// longer than a frame, so the answer is made on a worker thread and handed over in the Poll
// after it is ready: the frame loop never waits. The address is ignored; the time-out does
// not apply (nothing can hang).
class OfflinePuzzleService : public engine::http::HttpClient {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `answers` is shared with whoever else answers from the same generator and outlives the
    // worker (it is held). `now` gives the moment "today" is taken from.
    explicit OfflinePuzzleService(std::shared_ptr<DailyPuzzleAnswers> answers,
                                  Clock now = std::chrono::system_clock::now);
    ~OfflinePuzzleService() override;

    bool Post(const engine::http::HttpRequest& request, Completion done) override;
    void Poll(float elapsedSeconds) override;
    bool Busy() const override { return static_cast<bool>(done_); }
    void Cancel() override;

    // The refresh form's fields read as the service reads them; a missing or unreadable field
    // reads 0.
    static RefreshQuestion ReadForm(const engine::http::FormFields& fields);

private:
    std::shared_ptr<DailyPuzzleAnswers> answers_;
    Clock now_;
    Completion done_;
    std::future<std::string> answer_;
};

}  // namespace daily
