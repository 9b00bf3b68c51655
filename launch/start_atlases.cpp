/*
 * Picks the atlas folders worth loading early and keeps, in the atlas cache folder, the one fact
 * that choice needs from the previous run: a theme's folder name. Remember writes that name after
 * an atlas has loaded, and Guess reads it at the next start when no usable theme index was given.
 */
#include "launch/start_atlases.h"

#include <string>

#include "engine/platform/storage.h"
#include "themes/theme.h"
#include "themes/theme_list.h"

namespace launch {

namespace {

constexpr std::uint64_t MAX_NAME = 256;

std::string Remembered(const std::filesystem::path& atlasCache) {
    auto bytes = engine::platform::Storage(atlasCache).ReadAll(StartAtlases::FILE_NAME, MAX_NAME);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

std::vector<std::filesystem::path> StartAtlases::Guess(const std::filesystem::path& themesFolder,
                                                       int askedTheme,
                                                       const std::filesystem::path& atlasCache) {
    const themes::ThemeList list = themes::ThemeList::Load(themesFolder);
    // A negative index means no theme was asked for and must not reach the cast, where -1 would
    // become a huge unsigned number.
    const themes::Theme* theme = askedTheme >= 0 ? list.Get(static_cast<std::size_t>(askedTheme)) : nullptr;
    if (!theme) {
        const std::string name = Remembered(atlasCache);
        for (const themes::Theme& t : list.themes()) {
            // An empty name must match nothing, because a folder path ending in a slash has an
            // empty filename too.
            if (!name.empty() && t.folder.filename() == name) theme = &t;
        }
    }
    if (!theme) theme = list.Get(0);
    if (!theme) return {};
    // The main menu's, the largest first; the planks wait for the first level.
    std::vector<std::filesystem::path> folders;
    for (int atlas : {themes::Theme::ATLAS_UI, themes::Theme::ATLAS_TRACK_COMPONENTS,
                      themes::Theme::ATLAS_TRACK_OTHER}) {
        folders.push_back(theme->GetSpriteAtlasPath(themes::Theme::ATLAS_NAMES[static_cast<std::size_t>(atlas)]));
    }
    return folders;
}

void StartAtlases::Remember(const std::filesystem::path& atlasCache, const std::filesystem::path& atlasFolder) {
    // For "themes/Wood/Atlases/UI" the two parent steps give "themes/Wood", whose last part,
    // "Wood", is what Guess compares with.
    const std::string theme = atlasFolder.parent_path().parent_path().filename().string();
    if (theme.empty() || theme == Remembered(atlasCache)) return;
    engine::platform::Storage(atlasCache).WriteAll(FILE_NAME, theme);
}

}  // namespace launch
