#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "daily/generator/daily_puzzle_answers.h"

namespace tools {

// The HTTP side of the reference daily puzzle service: POST {base}/api/qel/daily/ with the
// game's refresh form ("revision", "index", "utc_offset_hours", "utc_offset_minutes", plain
// decimal) answers the catalogue block the game reads (DailyPuzzleAnswers: every day from the
// start date to the asker's today, continuing its catalogue when it can). A form with a field
// missing or not a number answers 400; any other path 404. Runs its own threads; the answers
// are shared between them.
class DailyPuzzleServer {
public:
    static constexpr const char* API_PATH = "/api/qel/daily/";
    // The game's form is well under a hundred bytes.
    static constexpr std::size_t MAX_FORM_BYTES = 4096;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit DailyPuzzleServer(std::shared_ptr<daily::DailyPuzzleAnswers> answers,
                               Clock now = std::chrono::system_clock::now);
    ~DailyPuzzleServer();
    DailyPuzzleServer(const DailyPuzzleServer&) = delete;
    DailyPuzzleServer& operator=(const DailyPuzzleServer&) = delete;

    // Binds `host` at `port` (0: a port the system picks) and answers on a thread of its own;
    // the bound port, or -1.
    int Start(const std::string& host, int port);
    // Binds and blocks answering until Stop (for the program); false when it cannot bind.
    bool Listen(const std::string& host, int port);
    void Stop();

    // The refresh form's four fields, or none when one is missing or not a decimal number.
    static std::optional<daily::RefreshQuestion> ReadForm(const httplib::Request& request);

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    std::shared_ptr<daily::DailyPuzzleAnswers> answers_;
    Clock now_;
    httplib::Server server_;
    std::thread thread_;
};

}  // namespace tools
