/*
 * Runs an HTTP peer for tests that keeps a decoded copy of the form posts it gets and lets the
 * test choose the replies. A post goes through DecodeForm into a SeenRequest, is stored under the
 * mutex, is counted, and is then handed to the current answer function. The handler runs on the
 * server's side while the test reads from its own thread, so the stored posts and the answer are
 * shared through mutex_ and the count is atomic.
 */
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/http/http_request.h"
#include "tests/engine/platform/http/loopback_server.h"

namespace analytics::test {

// One form post as the collector saw it: the path below the analytics base and the fields in
// the order they arrived.
struct SeenRequest {
    // The part of the URL the route's capture group matched, so the registration post shows up as
    // "register/", slash included.
    std::string path;
    engine::http::FormFields fields;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& field : fields) names.push_back(field.first);
        return names;
    }
    // Gives the first field of that name when it is repeated. An absent field gives "(missing)",
    // which tells it apart from one that was sent empty.
    std::string Field(const std::string& name) const {
        for (const auto& field : fields) {
            if (field.first == name) return field.second;
        }
        return "(missing)";
    }
};

// Splits an URL-encoded form body into its fields, in order.
inline engine::http::FormFields DecodeForm(const std::string& body) {
    auto decode = [](const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // An escape needs two characters after the percent sign; one cut off by the end of the
            // text is copied as it stands. "%41" has size 3, so at i = 0 the test 2 < 3 holds and
            // the result is 'A'.
            if (text[i] == '%' && i + 2 < text.size()) {
                out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                out.push_back(text[i] == '+' ? ' ' : text[i]);
            }
        }
        return out;
    };
    engine::http::FormFields fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        // The last field has no '&' after it, so it runs to the end of the body.
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        // Splits at the first '=' before decoding, so an escaped '=' or '&' stays part of its name
        // or value. "a=b=c" gives name "a" and value "b=c"; a pair without '=' becomes a name with
        // an empty value.
        fields.emplace_back(decode(pair.substr(0, eq)),
                            eq == std::string::npos ? "" : decode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

// A real analytics peer on loopback that records every post below /api/qel/analytics/ and
// answers as `answer` says (by default: registration with `registration`, events with 200).
class RecordingCollector {
public:
    using Answer = std::function<void(const SeenRequest&, httplib::Response&)>;

    // The length 16 is passed explicitly because the reply holds zero bytes, and a plain C string
    // would end at the first one.
    explicit RecordingCollector(
        std::string registration = std::string("\x00\x00\x00\x01\x00\x00\x00\x02"
                                               "\x00\x00\x00\x03\x00\x00\x00\x04",
                                               16))
        : registration_(std::move(registration)) {
        // The lambdas capture this, so the object has to stay where it was built; its mutex member
        // already rules out copying and moving.
        answer = [this](const SeenRequest& seen, httplib::Response& res) {
            if (seen.path == "register/") {
                res.set_content(registration_, "application/octet-stream");
            } else {
                res.set_content("", "text/plain");
            }
        };
        peer.server.Post(R"(/api/qel/analytics/(.*))",
                         [this](const httplib::Request& req, httplib::Response& res) {
                             SeenRequest seen{req.matches[1], DecodeForm(req.body)};
                             Answer reply;
                             {
                                 // The answer is copied under the lock but called after it is
                                 // released, so an answer may call Seen or SetAnswer without
                                 // deadlocking on the non-recursive mutex, and a slow one doesn't
                                 // block the test's reads.
                                 std::lock_guard lock(mutex_);
                                 seen_.push_back(seen);
                                 reply = answer;
                             }
                             // Counted after the post is stored, so a test that sees count() reach
                             // n finds at least n entries in Seen(). The reply has not been made
                             // at that point.
                             ++count_;
                             reply(seen, res);
                         });
    }

    bool Start() { return peer.Start(); }
    std::string BaseAddress() const { return peer.Url(); }
    int count() const { return count_; }
    // Returns a copy, so the caller can walk it while further posts arrive.
    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Replaces the answer for later requests (set before they arrive).
    void SetAnswer(Answer a) {
        // Replaces the whole default, the registration reply included; a new answer has to handle
        // "register/" itself if the test needs it.
        std::lock_guard lock(mutex_);
        answer = std::move(a);
    }

    engine::test::LoopbackServer peer;

private:
    Answer answer;
    std::string registration_;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::atomic<int> count_ = 0;
};

}  // namespace analytics::test
