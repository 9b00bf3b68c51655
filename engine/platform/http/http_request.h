#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::http {

// Form fields in the order they are sent. Names may repeat; values are plain text and are
// URL-encoded on the way out.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// One form post. Only http:// and https:// addresses are accepted.
struct HttpRequest {
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 30.0f;
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 1048576;

    std::string url;
    FormFields fields;
    // Seconds of engine time (unscaled: a paused game still times out) from the start of the
    // request to its whole answer.
    float timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    // An answer longer than this aborts the transfer (BodyTooLarge).
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
};

// How a request ended. Exactly one of these is reported for every request that was started.
enum class HttpResult {
    Success,       // a 2xx status and the whole body
    HttpError,     // any other status, redirects included (they are never followed)
    NetworkError,  // no connection, a broken transfer, a TLS peer that failed verification
    TimedOut,      // no whole answer within the time-out
    BodyTooLarge,  // the answer grew past maxBodyBytes; status is known, the body is not kept
    Refused,       // the address is not http(s); nothing was sent
    Cancelled,     // the client was cancelled or destroyed first
};

struct HttpResponse {
    HttpResult result = HttpResult::NetworkError;
    long status = 0;      // 0 when no status line arrived
    std::string body;     // the body bytes as received (Success and HttpError only)
    std::string message;  // why it failed, for logs and tools; empty on Success

    bool ok() const { return result == HttpResult::Success; }
    // A 2xx status line arrived, whether or not the body was kept.
    bool statusOk() const { return status >= 200 && status < 300; }
};

// The name of a result, for messages and tools.
const char* ResultName(HttpResult result);

// "a=1&b=two%20words": every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
std::string EncodeForm(const FormFields& fields);
std::string EncodeFormComponent(const std::string& text);

// True for addresses starting with http:// or https:// (case-insensitive scheme).
bool IsHttpAddress(const std::string& url);

}  // namespace engine::http
