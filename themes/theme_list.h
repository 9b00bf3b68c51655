#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "themes/theme.h"

namespace themes {

// Reads one theme record from its theme.json; nothing when the file is missing or malformed.
// Missing optional fields keep their defaults.
std::optional<Theme> LoadThemeRecord(const std::filesystem::path& themeFolder);

// Every theme the game ships, in number order, and the one in use. The counter grows on every
// switch, so theme-following objects notice a switch by comparing it with the value they saw.
class ThemeList {
public:
    // Reads content/themes/themes.json (the folder names in number order) and each record.
    // A theme that fails to load ends the list there, so numbers stay contiguous.
    static ThemeList Load(const std::filesystem::path& themesFolder);
    ThemeList() = default;
    explicit ThemeList(std::vector<Theme> themes) : themes_(std::move(themes)) {}

    std::size_t size() const { return themes_.size(); }
    const Theme* Get(std::size_t number) const { return number < themes_.size() ? &themes_[number] : nullptr; }
    const std::vector<Theme>& themes() const { return themes_; }

    // Refuses a number not below the number of themes; otherwise unloads the current theme's
    // atlases, loads the new one's (even when it is the same theme) and advances the counter.
    bool SetTheme(std::size_t themeNumber, const Theme::AtlasLoader& loader);
    Theme* current() { return current_; }
    const Theme* current() const { return current_; }
    int counter() const { return counter_; }

private:
    std::vector<Theme> themes_;
    Theme* current_ = nullptr;
    int counter_ = 0;
};

}  // namespace themes
