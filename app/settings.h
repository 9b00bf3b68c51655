#pragma once

#include <filesystem>
#include <string>

namespace app {

// Addresses the game talks to or opens, read from settings.json in the user's configuration
// folder over the built-in defaults. The defaults are empty: an empty address switches off the
// feature that needs it (no analytics, no daily puzzle downloads, no web links) and never
// fails. Addresses must be http(s) (mailto: for the support address); others are ignored.
struct Settings {
    std::string webBaseAddress;           // scheme and host of the maker's web site
    std::string storeListingAddress;      // the game's page in an app store
    std::string supportEmail;             // shown on the support notice
    std::string dailyPuzzleServiceAddress;  // base address of the daily puzzle service
    std::string analyticsServiceAddress;    // base address of the analytics service

    static constexpr const char* FILE_NAME = "settings.json";

    // Unknown keys and values of the wrong type are ignored; a missing or broken file gives
    // the defaults.
    static Settings FromJsonText(const std::string& text);
    static Settings Load(const std::filesystem::path& configFolder);
};

}  // namespace app
