// analytics_collector: the reference collector for the game's analytics.
//
//   analytics_collector --db analytics.sqlite [--host 127.0.0.1] [--port 8090]
//   analytics_collector --db analytics.sqlite --summary
//
// Point the game at it with "analyticsServiceAddress": "http://127.0.0.1:8090" in
// settings.json. It listens on loopback unless told otherwise; put a TLS proxy in front of it
// to serve players on other machines.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/analytics_collector/analytics_collector.h"

namespace {

tools::AnalyticsCollector* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: analytics_collector --db FILE [--host HOST] [--port PORT]\n"
                 "       analytics_collector --db FILE --summary\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string db, host = "127.0.0.1";
    int port = 8090;
    bool summary = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--db" && hasValue) {
            db = argv[++i];
        } else if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--summary") {
            summary = true;
        } else {
            return Usage();
        }
    }
    if (db.empty() || port < 0 || port > 65535) return Usage();
    std::string error;
    auto store = tools::CollectorStore::Open(db, &error);
    if (!store) {
        std::fprintf(stderr, "analytics_collector: %s: %s\n", db.c_str(), error.c_str());
        return 1;
    }
    if (summary) {
        std::fputs(store->Summary().c_str(), stdout);
        return 0;
    }
    tools::AnalyticsCollector collector(*store);
    running = &collector;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("analytics_collector: listening on http://%s:%d%s, storing in %s\n", host.c_str(),
                port, tools::AnalyticsCollector::BASE_PATH, db.c_str());
    std::fflush(stdout);
    if (!collector.Listen(host, port)) {
        std::fprintf(stderr, "analytics_collector: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    return 0;
}
