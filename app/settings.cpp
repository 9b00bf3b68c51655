#include "app/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {

namespace {

bool IsWebAddress(const std::string& s) {
    return s.starts_with("https://") || s.starts_with("http://");
}

void Take(const nlohmann::json& j, const char* key, std::string& out, bool (*valid)(const std::string&)) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return;
    std::string value = it->get<std::string>();
    // Trailing slashes would double up with the paths appended to base addresses.
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    if (value.empty() || valid(value)) out = value;
}

}  // namespace

Settings Settings::FromJsonText(const std::string& text) {
    Settings settings;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return settings;
    Take(j, "webBaseAddress", settings.webBaseAddress, IsWebAddress);
    Take(j, "storeListingAddress", settings.storeListingAddress, IsWebAddress);
    Take(j, "dailyPuzzleServiceAddress", settings.dailyPuzzleServiceAddress, IsWebAddress);
    Take(j, "analyticsServiceAddress", settings.analyticsServiceAddress, IsWebAddress);
    Take(j, "supportEmail", settings.supportEmail, [](const std::string& s) {
        return s.find('@') != std::string::npos && s.find_first_of(" \t\r\n<>\"") == std::string::npos;
    });
    return settings;
}

Settings Settings::Load(const std::filesystem::path& configFolder) {
    std::ifstream in(configFolder / FILE_NAME);
    if (!in) return Settings{};
    std::stringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str());
}

}  // namespace app
