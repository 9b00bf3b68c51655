// The libcurl client behind HttpClient, built as the module the game opens the first time it
// goes online (a start that never does, every address being empty by default, never loads
// libcurl and the thirty libraries it brings). One easy handle per request on a multi handle that is
// only ever driven by curl_multi_perform from Poll: no thread, no waiting. Name resolution
// uses libcurl's threaded resolver, so a slow DNS server does not hold a frame either.
#include <curl/curl.h>

#include <mutex>
#include <string>

#include "engine/platform/http/http_client.h"

namespace engine::http {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient() {
        GlobalInit();
        multi_ = curl_multi_init();
    }
    ~CurlHttpClient() override {
        Release();
        curl_multi_cleanup(multi_);
    }

    bool Post(const HttpRequest& request, Completion done) override {
        if (Busy()) return false;
        busy_ = true;
        done_ = std::move(done);
        elapsed_ = 0.0f;
        timeout_ = request.timeoutSeconds;
        maxBody_ = request.maxBodyBytes;
        received_.clear();
        tooLarge_ = false;
        pending_ = HttpResponse{};
        if (!IsHttpAddress(request.url)) {
            // Reported from the next Poll like every other ending.
            pending_.result = HttpResult::Refused;
            pending_.message =
                "only http:// and https:// addresses can be used: \"" + request.url + "\"";
            haveEnding_ = true;
            return true;
        }
        body_ = EncodeForm(request.fields);
        easy_ = curl_easy_init();
        if (!easy_ || !multi_) {
            pending_.result = HttpResult::NetworkError;
            pending_.message = "libcurl could not start a transfer";
            haveEnding_ = true;
            return true;
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        // The body goes out with the headers, without waiting for a 100 Continue.
        headers_ = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlHttpClient::Write);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody_));
        // A wall-clock backstop for frames that the engine clamps after a stall; the engine
        // clock in Poll is what normally ends a slow request.
        long timeoutMs = timeout_ > 0.0f ? static_cast<long>(timeout_ * 1000.0f) + 1 : 0L;
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
        errorBuffer_[0] = '\0';
        curl_multi_add_handle(multi_, easy_);
        return true;
    }

    void Poll(float elapsedSeconds) override {
        if (!Busy()) return;
        if (!haveEnding_) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy_) Finish(msg->data.result);
            }
        }
        if (!haveEnding_) {
            elapsed_ += elapsedSeconds;
            if (timeout_ > 0.0f && elapsed_ >= timeout_) {
                pending_.result = HttpResult::TimedOut;
                pending_.message = "no answer within " + std::to_string(timeout_) + " s";
                haveEnding_ = true;
            }
        }
        if (haveEnding_) Complete();
    }

    bool Busy() const override { return busy_; }

    void Cancel() override {
        if (!Busy()) return;
        pending_ = HttpResponse{};
        pending_.result = HttpResult::Cancelled;
        pending_.message = "cancelled";
        haveEnding_ = true;
        Complete();
    }

private:
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* client = static_cast<CurlHttpClient*>(self);
        size_t bytes = size * count;
        if (client->received_.size() + bytes > client->maxBody_) {
            client->tooLarge_ = true;
            return 0;  // aborts the transfer
        }
        client->received_.append(data, bytes);
        return bytes;
    }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        pending_.status = status;
        if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            pending_.result = HttpResult::BodyTooLarge;
            pending_.message = "the answer is longer than " + std::to_string(maxBody_) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            pending_.result = HttpResult::TimedOut;
            pending_.message = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
        } else if (code != CURLE_OK) {
            pending_.result = HttpResult::NetworkError;
            pending_.message = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
        } else {
            pending_.result = pending_.statusOk() ? HttpResult::Success : HttpResult::HttpError;
            pending_.body = std::move(received_);
            if (!pending_.ok()) pending_.message = "HTTP status " + std::to_string(status);
        }
        haveEnding_ = true;
    }

    // Releases the transfer, then runs the completion (which may start the next request).
    void Complete() {
        Release();
        HttpResponse response = std::move(pending_);
        pending_ = HttpResponse{};
        haveEnding_ = false;
        Completion done = std::move(done_);
        done_ = nullptr;
        busy_ = false;
        if (done) done(response);
    }

    void Release() {
        if (easy_) {
            curl_multi_remove_handle(multi_, easy_);
            curl_easy_cleanup(easy_);
            easy_ = nullptr;
        }
        if (headers_) {
            curl_slist_free_all(headers_);
            headers_ = nullptr;
        }
        received_.clear();
        body_.clear();
    }

    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    Completion done_;
    bool busy_ = false;
    HttpResponse pending_;
    bool haveEnding_ = false;
    std::string body_;
    std::string received_;
    std::size_t maxBody_ = HttpRequest::DEFAULT_MAX_BODY_BYTES;
    bool tooLarge_ = false;
    float timeout_ = 0.0f;
    float elapsed_ = 0.0f;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace

}  // namespace engine::http

// The module's one entry point (http_client_loader.cpp opens it): a new client, owned by the
// caller, deleted through HttpClient's virtual destructor.
extern "C" __attribute__((visibility("default"))) engine::http::HttpClient* GizmoNewHttpClient() {
    return new engine::http::CurlHttpClient();
}
