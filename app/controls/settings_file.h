#pragma once

#include <filesystem>
#include <string>

namespace app {

// settings.json in the user's config folder, as a whole text: what the game's own screens
// write into it (the controls, the window) is merged into the file one top-level entry at a
// time, so the addresses a player typed in stay as they were.
class SettingsFile {
  public:
    static constexpr const char* FILE_NAME = "settings.json";

    // The file's text; empty when it is absent or unreadable.
    static std::string Read(const std::filesystem::path& configFolder);
    // Replaces the top-level `key` of the file with `jsonValue` (a JSON text), keeping every
    // other entry (a broken file is started afresh), atomically. False when it cannot.
    static bool WriteEntry(const std::filesystem::path& configFolder, const std::string& key,
                           const std::string& jsonValue);
    // The same on a text: the merged file's text.
    static std::string MergedEntry(const std::string& settingsText, const std::string& key,
                                   const std::string& jsonValue);
};

}  // namespace app
