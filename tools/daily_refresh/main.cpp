// daily_refresh: runs the game's own daily puzzle client once, for operators and tests.
//
//   daily_refresh --data-dir DIR [--address http://HOST:PORT] [--timeout SECONDS]
//
// Reads the catalogue "wendrick_qel_d.dat" in DIR (a missing or unreadable one counts as
// empty), posts the refresh form to ADDRESS/api/qel/daily/ (without --address, the game's
// offline service answers from the generator) and applies the answer as the game would. Prints
// the result code and message, then the catalogue's revision and count. Exits with the result
// code (0 on success), or 2 on a bad argument.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/daily_refresh/daily_refresh.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: daily_refresh --data-dir DIR [--address http://HOST:PORT] "
                 "[--timeout SECONDS]\n");
    return 2;
}

// The message on one line: its line breaks as spaces.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string address, dataDir;
    float timeout = 30.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--address") {
            address = value;
        } else if (arg == "--data-dir") {
            dataDir = value;
        } else if (arg == "--timeout") {
            timeout = std::strtof(value.c_str(), nullptr);
        } else {
            return Usage();
        }
    }
    if (dataDir.empty() || !(timeout > 0.0f)) return Usage();
    tools::RefreshOutcome outcome = tools::RunRefresh(address, dataDir, timeout);
    std::printf("result %d: %s\n", outcome.resultCode, OneLine(outcome.message).c_str());
    if (!outcome.detail.empty()) std::printf("detail: %s\n", outcome.detail.c_str());
    std::printf("revision %u, %d puzzles\n", static_cast<unsigned>(outcome.revision),
                outcome.count);
    return outcome.resultCode;
}
