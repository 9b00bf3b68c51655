#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/http/http_request.h"

namespace engine::http {

// An HTTP client with at most one request in flight. The owner calls Poll once per frame on
// the main loop; the completion runs inside Poll, on the main loop, and never inside Post.
// Nothing here blocks: connecting, sending and receiving advance a little in every Poll.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Starts a form post. False (and `done` is never called) while another request is in
    // flight; otherwise `done` is called exactly once from a later Poll, also for an address
    // that is refused.
    virtual bool Post(const HttpRequest& request, Completion done) = 0;
    // Advances the transfer by what the network has ready and counts `elapsedSeconds` of
    // engine time against the request's time-out.
    virtual void Poll(float elapsedSeconds) = 0;
    // A request was started and its completion has not run yet.
    virtual bool Busy() const = 0;
    // Drops the request in flight; its completion runs with Cancelled.
    virtual void Cancel() = 0;
};

// The libcurl client: TLS peers verified (libcurl's defaults), no redirects followed, no
// "Expect: 100-continue", only http and https. It lives in the game's network module, opened on
// the first call; when that cannot be opened, a client whose every request ends with a network
// error saying why.
std::unique_ptr<HttpClient> CreateHttpClient();
// The same from a given module file (tests).
std::unique_ptr<HttpClient> CreateHttpClientFrom(const std::filesystem::path& moduleFile);

}  // namespace engine::http
