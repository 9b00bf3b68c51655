/*
 * Answers the refresh form over HTTP: the handler registered in the constructor parses the form
 * with ReadForm and passes its numbers, with the time from now_, to the shared answers object,
 * whose bytes become the body. Start serves on thread_ and returns, while Listen serves on the
 * caller's thread. Stop ends the serving, and the destructor calls it so that thread_ is joined
 * before the members it uses go away.
 */
#include "tools/daily_service/daily_puzzle_server.h"

#include <charconv>

namespace tools {

namespace {

std::optional<int> Decimal(const httplib::Request& request, const char* name) {
    if (!request.has_param(name)) return std::nullopt;
    const std::string text = request.get_param_value(name);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12a", "+3" and " 7" are refused, as is one too big
    // for an int; "-5" passes.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

DailyPuzzleServer::DailyPuzzleServer(std::shared_ptr<daily::DailyPuzzleAnswers> answers, Clock now)
    : answers_(std::move(answers)), now_(std::move(now)) {
    server_.set_payload_max_length(MAX_FORM_BYTES);
    server_.set_read_timeout(10, 0);
    server_.set_write_timeout(10, 0);
    server_.Post(API_PATH, [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
}

DailyPuzzleServer::~DailyPuzzleServer() {
    Stop();
}

std::optional<daily::RefreshQuestion> DailyPuzzleServer::ReadForm(const httplib::Request& request) {
    auto revision = Decimal(request, "revision");
    auto index = Decimal(request, "index");
    auto hours = Decimal(request, "utc_offset_hours");
    auto minutes = Decimal(request, "utc_offset_minutes");
    if (!revision || !index || !hours || !minutes) return std::nullopt;
    // The game clamps the offset to these; anything beyond is not a time zone.
    if (*hours < -16 || *hours > 16 || *minutes < -59 || *minutes > 59 || *index < 0)
        return std::nullopt;
    return daily::RefreshQuestion{*revision, *index, *hours, *minutes};
}

void DailyPuzzleServer::Handle(const httplib::Request& request, httplib::Response& response) {
    std::optional<daily::RefreshQuestion> question = ReadForm(request);
    if (!question) {
        response.status = 400;
        response.set_content(
            "the refresh form needs revision, index, utc_offset_hours and "
            "utc_offset_minutes in decimal\n",
            "text/plain");
        return;
    }
    response.set_content(answers_->Answer(*question, now_()), "application/octet-stream");
}

int DailyPuzzleServer::Start(const std::string& host, int port) {
    const int bound =
        port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    // Binding happens before the thread starts, so a port that cannot be had is reported here as
    // -1.
    if (bound <= 0) return -1;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The thread needs a moment to begin listening, so this waits for up to 5000 sleeps of 1 ms
    // before giving up.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_.is_running() ? bound : -1;
}

bool DailyPuzzleServer::Listen(const std::string& host, int port) {
    return server_.listen(host, port);
}

void DailyPuzzleServer::Stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace tools
