#pragma once

#include <map>
#include <optional>
#include <string>

namespace app {

// Names of the menu scenes every part of the game refers to.
namespace scenes {
inline constexpr const char* MAIN_MENU = "Menu.Main";
inline constexpr const char* TWO_CUP_MENU = "Menu.TwoCup";
inline constexpr const char* JEWEL_COLLECT_MENU = "Menu.JewelCollect";
inline constexpr const char* MINIGAME_MENU = "Menu.Minigame";
inline constexpr const char* DAILY_PUZZLE_MENU = "Menu.DailyPuzzle";
inline constexpr const char* SETTINGS_MENU = "Menu.Settings";
// Shown by the theme buttons while the theme manager window is not built yet.
inline constexpr const char* THEME_MANAGER = "Menu.ThemeManager";
inline constexpr const char* MINIGAME_TOKEN_SPIN = "Menu.MinigameTokenSpin";
inline constexpr const char* THEME_SHOWCASE = "Menu.Showcase";
inline constexpr const char* RATING_SHOWCASE = "Menu.Showcase.Rating";
inline constexpr const char* MUSIC_SHOWCASE = "Menu.Showcase.Music";
inline constexpr const char* PEG_JUMP_DAILY_PUZZLE = "DailyPuzzle.001";
inline constexpr const char* STACKER_DAILY_PUZZLE = "DailyPuzzle.002";
}  // namespace scenes

// Levels 1–90 and minigames 1–8 and their scene names: "Level.001"…"Level.030" for one cup,
// "TwoCup.001"…"TwoCup.030" for levels 31–60, "JewelCollect.001"…"JewelCollect.030" for
// 61–90, "MiniGame.001"…"MiniGame.008". The lookup tables are made once per process and shared
// by every catalogue (screens and level builds make catalogues freely).
class SceneCatalogue {
public:
    static constexpr int NUM_LEVELS = 90;
    static constexpr int NUM_MINIGAMES = 8;

    SceneCatalogue() { SetupLevelNameLookups(); }

    void SetupLevelNameLookups();
    // 0 when the name is not a level scene.
    int GetLevelNumFromLevelName(const std::string& levelName) const;
    // None outside 1..90.
    std::optional<std::string> GetLevelNameFromLevelNum(int levelNum) const;
    // Accepts 1..8 only; anything else gives an empty name.
    std::string GetMiniGameNameFromMiniGameNum(int miniGameNum) const;

    // How every screen names a level to the player: its group and its number within the group,
    // "One Cup: 3", "Two Cups: 4", "Jewel Collect: 30". Empty outside 1..90.
    static constexpr const char* ONE_CUP_PREFIX = "One Cup: ";
    static constexpr const char* TWO_CUPS_PREFIX = "Two Cups: ";
    static constexpr const char* JEWEL_COLLECT_PREFIX = "Jewel Collect: ";
    static std::string LevelDisplayName(int levelNum);

    const std::map<int, std::string>& levelNumToLevelName() const;
    const std::map<int, std::string>& miniGameNumToMiniGameName() const;

private:
    struct Tables;
    const Tables* tables_ = nullptr;
};

}  // namespace app
