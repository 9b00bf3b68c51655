#include "app/settings.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/bounded_file.h"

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
    // A settings file linked to /dev/zero, a folder or a giant is ignored (the defaults hold)
    // and named in the log, rather than read until memory runs out.
    engine::platform::ReadFailure failure;
    auto text = engine::platform::ReadBoundedText(configFolder / FILE_NAME,
                                                  engine::platform::FileCaps::SETTINGS, &failure);
    if (!text) {
        if (failure.kind != engine::platform::ReadFailure::Kind::Missing) {
            std::fprintf(stderr, "gizmodrome: settings ignored: %s\n", failure.message.c_str());
        }
        return Settings{};
    }
    return FromJsonText(*text);
}

}  // namespace app
