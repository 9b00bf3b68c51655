#pragma once

#include <filesystem>
#include <vector>

namespace launch {

// Which atlases to prepare while the window's renderer is made: those the main menu draws
// from, of the theme asked for on the command line (`askedTheme` >= 0), else of the theme whose
// atlases the last start loaded (remembered in the atlas cache folder), else of the first
// theme. A wrong guess costs only the worker's time: every load still finds its own atlas.
class StartAtlases {
  public:
    static std::vector<std::filesystem::path> Guess(const std::filesystem::path& themesFolder,
                                                    int askedTheme,
                                                    const std::filesystem::path& atlasCache);
    // Notes the theme of a loaded atlas folder (<theme>/Atlases/<atlas>) for the next start;
    // writes only when it changed.
    static void Remember(const std::filesystem::path& atlasCache, const std::filesystem::path& atlasFolder);

    static constexpr const char* FILE_NAME = "start-theme";
};

}  // namespace launch
