#include "analytics/analytics_manager.h"

#include "app/app_config.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace analytics {

using engine::http::FormFields;
using engine::http::HttpRequest;
using engine::http::HttpResponse;

void AddAnalyticsManager(app::GlobalState& globalState) {
    auto* manager = globalState.object().AddComponent<AnalyticsManager>();
    manager->testMode = app::AppConfig::Of(globalState.runtime()).testMode;
}

save::PersistentStateSaverV1* AnalyticsManager::Store() const {
    app::GlobalState* g = app::GlobalState::instance;
    return g ? &g->GetPersistentState() : nullptr;
}

void AnalyticsManager::Start() {
    webRequestInProgress_ = false;
    allowAnalytics_ = false;
    analyticsUserId_.reset();
    analyticsKey_.reset();
    eventQueue_.clear();
    requestsMade_ = 0;
    maxRequestsTimer_ = 0.0f;
    requestCooldownTimer_ = 0.0f;

    // Only the copy on the application object reports; any other stays idle.
    app::GlobalState* g = app::GlobalState::instance;
    if (!g || &g->object() != &object()) return;
    isInstance_ = true;
    g->analyticsManager = this;
    runtime().services().Provide<level::LevelAnalytics>(this);

    // No address, no analytics: nothing is queued and no connection is made.
    const std::string& address = g->settings().analyticsServiceAddress;
    if (address.empty()) return;
    analyticsUrl_ = address + ANALYTICS_PATH;
    client_ = engine::http::CreateHttpClient();

    save::PersistentStateSaverV1& store = g->GetPersistentState();
    if (!store.CanWriteToState()) {
        // Analytics stays off for this run; the service hears once that the save is unusable.
        SendSaveFileCorruptNotice();
        return;
    }
    if (store.IsRegisteredForAnalytics()) {
        analyticsUserId_ = store.GetAnalyticsUserId();
        analyticsKey_ = store.GetAnalyticsUserKey();
        AppStartup();
    }
    allowAnalytics_ = true;
}

void AnalyticsManager::OnDestroy() {
    if (!isInstance_) return;
    client_.reset();  // drops a request in flight without reporting it
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->analyticsManager == this) g->analyticsManager = nullptr;
    runtime().services().Withdraw<level::LevelAnalytics>(this);
}

void AnalyticsManager::Update() {
    if (!isInstance_ || !client_) return;
    // The network is advanced on real (unscaled) engine time: a paused game still times out.
    client_->Poll(runtime().time().unscaledDeltaTime());
    if (!allowAnalytics_) return;

    float frameTime = runtime().time().deltaTime();
    maxRequestsTimer_ += frameTime;
    if (maxRequestsTimer_ > MAX_REQUESTS_INTERVAL) {
        // A fixed window that starts again, not a sliding one.
        requestsMade_ = 0;
        maxRequestsTimer_ = 0.0f;
    }
    if (webRequestInProgress_) return;
    if (requestsMade_ >= MAX_REQUESTS_PER_INTERVAL) return;
    if (requestCooldownTimer_ > 0.0f) {
        requestCooldownTimer_ -= frameTime;
        return;
    }
    if (!analyticsUserId_) {
        webRequestInProgress_ = true;
        ++requestsMade_;
        Register();
    } else if (!eventQueue_.empty()) {
        webRequestInProgress_ = true;
        ++requestsMade_;
        StartEvent(eventQueue_.front());
    }
}

void AnalyticsManager::QueueAnalyticsEvent(const std::string& path, FormFields data) {
    if (!isInstance_ || !IsConfigured()) return;
    if (eventQueue_.size() >= MAX_QUEUED_EVENTS) return;
    eventQueue_.emplace_back(path, std::move(data));
}

HttpRequest AnalyticsManager::SetRequestOptions(const std::string& path,
                                                FormFields formData) const {
    HttpRequest request;
    request.url = analyticsUrl_ + path;
    request.fields = std::move(formData);
    request.timeoutSeconds = requestTimeout;
    request.maxBodyBytes = MAX_ANSWER_BYTES;
    // Redirects (DEFAULT_REDIRECT_LIMIT 0) and the continue handshake are never used by the
    // engine's client.
    return request;
}

// ---- registration --------------------------------------------------------------------------

void AnalyticsManager::Register() {
    FormFields form = {
        {"platform", GetPlatform()},
        {"os", OperatingSystem()},
        {"graphics_device_type", GetGraphicsDeviceType()},
        {"language_code", app::GlobalState::GetLanguageCode()},
        {"installer_name", InstallerName()},
        {"app_version_at_registration", std::to_string(app::Constants::APP_VERSION)},
        {"test_group", GetTestGroupId()},
    };
    SendRegistrationRequest("register/", form);
}

void AnalyticsManager::SendRegistrationRequest(const std::string& path,
                                               const FormFields& formData) {
    bool started =
        client_->Post(SetRequestOptions(path, formData),
                      [this](const HttpResponse& response) { OnRegistrationAnswer(response); });
    if (!started) webRequestInProgress_ = false;
}

namespace {

// The service answered: a whole 2xx answer, or a 2xx answer too long to keep. A broken or
// missing answer, an error status or a redirect is a failure to try again later.
bool Answered(const HttpResponse& response) {
    return response.ok() ||
           (response.result == engine::http::HttpResult::BodyTooLarge && response.statusOk());
}

}  // namespace

void AnalyticsManager::OnRegistrationAnswer(const HttpResponse& response) {
    if (!Answered(response)) {
        // No network, a refusal or an error status: registration is tried again later.
        requestCooldownTimer_ = COOLDOWN_AFTER_FAILED_REQUEST;
    } else if (!response.ok() || response.body.size() != REGISTRATION_ANSWER_BYTES) {
        // The service answered, but not with an id and key: off until the next start.
        allowAnalytics_ = false;
    } else if (save::PersistentStateSaverV1* store = Store()) {
        auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(response.body[i]); };
        auto half = [&](std::size_t i) {
            return CreateUintFromBytes(byte(i), byte(i + 1), byte(i + 2), byte(i + 3));
        };
        store->SetAnalyticsUserId(half(0), half(4));
        store->SetAnalyticsUserKey(half(8), half(12));
        analyticsUserId_ = store->GetAnalyticsUserId();
        analyticsKey_ = store->GetAnalyticsUserKey();
        requestCooldownTimer_ = COOLDOWN_AFTER_SUCCESSFUL_REQUEST;
    }
    webRequestInProgress_ = false;
}

// ---- events --------------------------------------------------------------------------------

void AnalyticsManager::StartEvent(const WKAnalyticsEvent& e) {
    FormFields form = {{"user_id", analyticsUserId_.value_or("")},
                       {"key", analyticsKey_.value_or("")}};
    for (const auto& field : e.GetData()) form.push_back(field);
    SendAnalyticsEvent(e.GetPath(), form);
}

void AnalyticsManager::SendAnalyticsEvent(const std::string& path, const FormFields& formData) {
    bool started = client_->Post(SetRequestOptions(path, formData),
                                 [this](const HttpResponse& response) { OnEventAnswer(response); });
    if (!started) webRequestInProgress_ = false;
}

void AnalyticsManager::OnEventAnswer(const HttpResponse& response) {
    // Accepted means a 2xx answer; what its body says does not matter.
    if (Answered(response)) {
        if (!eventQueue_.empty()) eventQueue_.pop_front();
        requestCooldownTimer_ = COOLDOWN_AFTER_SUCCESSFUL_REQUEST;
    } else {
        // The event stays at the head, so nothing queued after it goes first.
        requestCooldownTimer_ = COOLDOWN_AFTER_FAILED_REQUEST;
    }
    webRequestInProgress_ = false;
}

// ---- the save-file notice ------------------------------------------------------------------

void AnalyticsManager::SendSaveFileCorruptNotice() {
    FormFields form = {
        {"platform", GetPlatform()},
        {"os", OperatingSystem()},
        {"installer_name", InstallerName()},
        {"app_version", std::to_string(app::Constants::APP_VERSION)},
    };
    // Sent once; the answer is ignored. It carries no user id or key.
    client_->Post(SetRequestOptions("save_file_corrupt/", form), [](const HttpResponse&) {});
}

}  // namespace analytics
