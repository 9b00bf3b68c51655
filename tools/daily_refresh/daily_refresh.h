#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tools {

// What one refresh did to the catalogue in a data folder.
struct RefreshOutcome {
    int resultCode = -1;
    std::string message;  // the daily puzzle menu's message for the code
    std::string detail;   // why a request failed, for operators ("" after a success)
    std::uint16_t revision = 0;
    int count = 0;  // configurations held afterwards
};

// Runs the game's own service client once, exactly as the daily puzzle menu starts it, over
// the catalogue file "wendrick_qel_d.dat" in `dataFolder`, against `address` (the settings'
// dailyPuzzleServiceAddress; empty for the game's offline service). The request's time-out
// counts real time, as the game's frames would.
RefreshOutcome RunRefresh(const std::string& address, const std::filesystem::path& dataFolder,
                          float timeoutSeconds = 30.0f);

}  // namespace tools
