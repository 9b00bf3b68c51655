// CreateHttpClient: opens the libcurl module once, on the first call, and asks it for clients.
// The module sits in the build tree for a program run from there, else beside the installed
// program (<prefix>/lib/gizmodrome); a program outside the build tree never looks into it.
#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/platform/http/http_client.h"

namespace engine::http {

namespace {

using NewClient = HttpClient* (*)();

// A client for a game whose network module could not be opened: every request ends, from the
// next Poll as any other ending, with a network error that says why.
class UnavailableHttpClient : public HttpClient {
public:
    explicit UnavailableHttpClient(std::string why) : why_(std::move(why)) {}
    bool Post(const HttpRequest&, Completion done) override {
        if (Busy()) return false;
        busy_ = true;
        done_ = std::move(done);
        return true;
    }
    void Poll(float) override { End(HttpResult::NetworkError, why_); }
    bool Busy() const override { return busy_; }
    void Cancel() override { End(HttpResult::Cancelled, "cancelled"); }
    ~UnavailableHttpClient() override { Cancel(); }

private:
    void End(HttpResult result, const std::string& message) {
        if (!busy_) return;
        busy_ = false;
        Completion done = std::move(done_);
        done_ = nullptr;
        HttpResponse response;
        response.result = result;
        response.message = message;
        if (done) done(response);
    }
    std::string why_;
    Completion done_;
    bool busy_ = false;
};

struct Module {
    NewClient make = nullptr;
    std::string why;  // when make is null
};

Module Open(const std::filesystem::path& file) {
    Module m;
    // Never closed: clients and their code live until the process ends.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        m.why = "the network module could not be opened: " + std::string(error ? error : file.string());
        return m;
    }
    m.make = reinterpret_cast<NewClient>(::dlsym(handle, "GizmoNewHttpClient"));
    if (!m.make) m.why = "the network module " + file.string() + " has no client in it";
    return m;
}

std::filesystem::path GameModule() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string tree = std::string(GIZMO_BUILD_TREE) + "/";
    if (!ec && self.string().rfind(tree, 0) == 0) return GIZMO_HTTP_MODULE_BUILT;
    return (self.parent_path() / GIZMO_HTTP_MODULE_INSTALLED).lexically_normal();
}

std::unique_ptr<HttpClient> ClientOf(const Module& module) {
    if (HttpClient* client = module.make ? module.make() : nullptr) return std::unique_ptr<HttpClient>(client);
    return std::make_unique<UnavailableHttpClient>(module.why.empty() ? "the network module made no client"
                                                                     : module.why);
}

}  // namespace

std::unique_ptr<HttpClient> CreateHttpClient() {
    static std::once_flag once;
    static Module module;
    std::call_once(once, [] { module = Open(GameModule()); });
    return ClientOf(module);
}

std::unique_ptr<HttpClient> CreateHttpClientFrom(const std::filesystem::path& moduleFile) {
    return ClientOf(Open(moduleFile));
}

}  // namespace engine::http
