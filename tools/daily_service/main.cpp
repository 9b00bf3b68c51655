// daily_service: the reference daily puzzle service, for a household or a classroom that
// wants its own daily puzzles (the same boards for everyone on the same day).
//
//   daily_service [--host 127.0.0.1] [--port 8091] [--seed 1] [--revision 1] [--start 20230101]
//
// Point the game at it with "dailyPuzzleServiceAddress": "http://HOST:PORT" in settings.json.
// It answers POST /api/qel/daily/ with every day from the start date (clamped to
// 20200101..20230101) to the asker's today, in its own time zone. A game holding another
// revision replaces its whole catalogue, so a new seed wants a new revision. Boards are made
// on first request and kept. It listens on loopback unless given --host (0.0.0.0 for every machine
// on a home network); plain HTTP: put a TLS proxy in front of it to serve players beyond one.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tools/daily_service/daily_puzzle_server.h"

namespace {

tools::DailyPuzzleServer* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: daily_service [--host HOST] [--port PORT] [--seed S] [--revision R] "
                 "[--start YYYYMMDD]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    long port = 8091, revision = daily::DailyPuzzleAnswers::DEFAULT_REVISION;
    unsigned long long seed = daily::DailyPuzzleAnswers::DEFAULT_SEED;
    unsigned long start = daily::DailyPuzzleAnswers::DEFAULT_START_DATE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--host") {
            host = value;
            continue;
        }
        const unsigned long long number = std::strtoull(value, &end, 10);
        if (!end || *end != '\0') return Usage();
        if (arg == "--port") {
            port = static_cast<long>(number);
        } else if (arg == "--seed") {
            seed = number;
        } else if (arg == "--revision") {
            revision = static_cast<long>(number);
        } else if (arg == "--start") {
            start = static_cast<unsigned long>(number);
        } else {
            return Usage();
        }
    }
    if (port < 0 || port > 65535 || revision < 1 || revision > 65535) return Usage();
    auto answers = std::make_shared<daily::DailyPuzzleAnswers>(
        seed, static_cast<std::uint16_t>(revision), static_cast<std::uint32_t>(start));
    tools::DailyPuzzleServer server(answers);
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf(
        "daily_service: listening on http://%s:%ld%s (seed %llu, revision %ld, puzzles "
        "from %u)\n",
        host.c_str(), port, tools::DailyPuzzleServer::API_PATH, seed, revision,
        answers->startDate());
    std::fflush(stdout);
    if (!server.Listen(host, static_cast<int>(port))) {
        std::fprintf(stderr, "daily_service: cannot listen on %s:%ld\n", host.c_str(), port);
        return 1;
    }
    return 0;
}
