#pragma once

#include <httplib.h>

#include <set>
#include <string>
#include <thread>

#include "tools/analytics_collector/collector_store.h"

namespace tools {

// The HTTP side of the collector: POST {base}/api/qel/analytics/<path> for registration, every
// event path the game sends and the save-file notice. Registration answers 16 bytes (id high,
// id low, key high, key low, each big-endian); events and the notice answer 200 with no body;
// any other path answers 404. Runs its own threads; the store serialises their writes.
class AnalyticsCollector {
public:
    static constexpr const char* BASE_PATH = "/api/qel/analytics/";
    // Form bodies larger than this are refused (the game's are a few hundred bytes).
    static constexpr std::size_t MAX_FORM_BYTES = 16384;

    explicit AnalyticsCollector(CollectorStore& store);
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    // Every event path the game sends, below BASE_PATH.
    static const std::set<std::string>& EventPaths();

    // Binds `host` at `port` (0: a port the system picks) and starts answering on a thread of
    // its own; the bound port, or -1.
    int Start(const std::string& host, int port);
    // Blocks answering until Stop (for the program).
    bool Listen(const std::string& host, int port);
    void Stop();
    int port() const { return port_; }

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    CollectorStore& store_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

// The 16 answer bytes for an identity.
std::string RegistrationAnswer(const CollectorStore::Identity& identity);

}  // namespace tools
