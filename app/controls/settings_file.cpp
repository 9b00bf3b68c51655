/*
 * Reads settings.json as one text and replaces a single top-level entry in it. WriteEntry reads
 * the file again just before merging, so entries other screens have saved in the meantime are
 * carried over.
 */
#include "app/controls/settings_file.h"

#include <nlohmann/json.hpp>

#include "engine/platform/storage.h"

namespace app {

std::string SettingsFile::Read(const std::filesystem::path& configFolder) {
    engine::platform::Storage storage(configFolder);
    auto bytes = storage.ReadAll(FILE_NAME);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string SettingsFile::MergedEntry(const std::string& settingsText, const std::string& key,
                                      const std::string& jsonValue) {
    nlohmann::json j = nlohmann::json::parse(settingsText, nullptr, false);
    // Subscripting an array or a number by name would throw, so anything but an object gives way
    // to an empty one.
    if (j.is_discarded() || !j.is_object()) j = nlohmann::json::object();
    nlohmann::json value = nlohmann::json::parse(jsonValue, nullptr, false);
    // An unreadable value becomes null and the other entries still survive.
    if (value.is_discarded()) value = nullptr;
    j[key] = value;
    return j.dump(2) + "\n";
}

bool SettingsFile::WriteEntry(const std::filesystem::path& configFolder, const std::string& key,
                              const std::string& jsonValue) {
    if (configFolder.empty()) return false;
    std::string text = MergedEntry(Read(configFolder), key, jsonValue);
    engine::platform::Storage storage(configFolder);
    return storage.WriteAll(FILE_NAME, std::string_view(text));
}

}  // namespace app
