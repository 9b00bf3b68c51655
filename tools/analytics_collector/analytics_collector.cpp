/*
 * Receives form posts over HTTP and passes them to the store. One route catches the analytics
 * paths; Handle parses the body into ordered fields and picks registration, notice or event by the
 * captured path. Start serves from a background thread while Listen holds the calling one, and
 * Stop, also run by the destructor, ends the serving and joins the thread.
 */
#include "tools/analytics_collector/analytics_collector.h"

#include <chrono>

namespace tools {

namespace {

void PutBigEndian(std::string& out, std::uint64_t value) {
    // The highest byte goes first: 258 is written as six zero bytes, then 1 and 2.
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The form's fields in the order sent (httplib's own parse keeps them in a sorted map).
CollectorStore::Fields ParseForm(const std::string& body) {
    CollectorStore::Fields fields;
    std::size_t start = 0;
    // An empty body gives no fields. Otherwise start ends one past the size, so "a=1&" takes one
    // more round with an empty pair, which is dropped for having no name.
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        // Only the first '=' splits, and this happens before decoding, so an encoded '=' or '&'
        // stays inside its value. "a=b=c" gives a the value "b=c"; a pair without '=' is a name
        // with an empty value.
        std::size_t eq = pair.find('=');
        std::string name = httplib::detail::decode_url(pair.substr(0, eq), true);
        std::string value =
            eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
        if (!name.empty()) fields.emplace_back(std::move(name), std::move(value));
        start = end + 1;
    }
    return fields;
}

}  // namespace

std::string RegistrationAnswer(const CollectorStore::Identity& identity) {
    std::string out;
    PutBigEndian(out, identity.id);
    PutBigEndian(out, identity.key);
    return out;
}

const std::set<std::string>& AnalyticsCollector::EventPaths() {
    static const std::set<std::string> paths = {
        "app_startup/",
        "level_complete/",
        "minigame_complete/",
        "puzzle_complete/",
        "agree_tos/",
        "first_scene/",
        "theme_manager_accessed/",
        "theme_unlocked/",
        "minigame_token/",
        "user_rating/",
        "migration/",
        "puzzle_attempt/",
        "showcase/",
    };
    return paths;
}

AnalyticsCollector::AnalyticsCollector(CollectorStore& store) : store_(store) {
    server_.set_payload_max_length(MAX_FORM_BYTES);
    server_.set_read_timeout(10, 0);
    server_.set_write_timeout(10, 0);
    // The captured group includes the closing slash, which is why the names compared in Handle and
    // EventPaths end in one.
    server_.Post(R"(/api/qel/analytics/([a-z_]+/))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     Handle(request, response);
                 });
}

AnalyticsCollector::~AnalyticsCollector() {
    Stop();
}

void AnalyticsCollector::Handle(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.matches[1];
    CollectorStore::Fields form = ParseForm(request.body);
    if (path == "register/") {
        std::optional<CollectorStore::Identity> identity = store_.RegisterInstall(form);
        if (!identity) {
            response.status = 500;
            return;
        }
        response.set_content(RegistrationAnswer(*identity), "application/octet-stream");
    } else if (path == "save_file_corrupt/") {
        store_.AddNotice(form);
        response.set_content("", "text/plain");
    } else if (EventPaths().count(path)) {
        store_.AddEvent(path, form);
        response.set_content("", "text/plain");
    } else {
        response.status = 404;
    }
}

int AnalyticsCollector::Start(const std::string& host, int port) {
    port_ =
        port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    if (port_ < 0) return -1;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about five seconds for the thread to begin listening, so a returned port is
    // already being served and Stop will find the server running.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_.is_running() ? port_ : -1;
}

bool AnalyticsCollector::Listen(const std::string& host, int port) {
    port_ = port;
    return server_.listen(host, port);
}

void AnalyticsCollector::Stop() {
    if (server_.is_running()) server_.stop();
    // After Listen there is no thread to join, so joinable is checked first.
    if (thread_.joinable()) thread_.join();
}

}  // namespace tools
