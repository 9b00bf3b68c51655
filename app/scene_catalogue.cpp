#include "app/scene_catalogue.h"

#include <cstdio>

namespace app {

namespace {

std::string WithNumber(const char* prefix, int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s.%03d", prefix, number);
    return buffer;
}

}  // namespace

void SceneCatalogue::SetupLevelNameLookups() {
    levelNumToLevelName_.clear();
    levelNameToLevelNum_.clear();
    miniGameNumToMiniGameName_.clear();
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        std::string name = level <= 30   ? WithNumber("Level", level)
                           : level <= 60 ? WithNumber("TwoCup", level - 30)
                                         : WithNumber("JewelCollect", level - 60);
        levelNumToLevelName_[level] = name;
        levelNameToLevelNum_[name] = level;
    }
    for (int game = 1; game <= NUM_MINIGAMES; ++game) {
        miniGameNumToMiniGameName_[game] = WithNumber("MiniGame", game);
    }
}

int SceneCatalogue::GetLevelNumFromLevelName(const std::string& levelName) const {
    auto it = levelNameToLevelNum_.find(levelName);
    return it == levelNameToLevelNum_.end() ? 0 : it->second;
}

std::optional<std::string> SceneCatalogue::GetLevelNameFromLevelNum(int levelNum) const {
    auto it = levelNumToLevelName_.find(levelNum);
    if (it == levelNumToLevelName_.end()) return std::nullopt;
    return it->second;
}

std::string SceneCatalogue::LevelDisplayName(int levelNum) {
    if (levelNum < 1 || levelNum > NUM_LEVELS) return {};
    if (levelNum <= 30) return ONE_CUP_PREFIX + std::to_string(levelNum);
    if (levelNum <= 60) return TWO_CUPS_PREFIX + std::to_string(levelNum - 30);
    return JEWEL_COLLECT_PREFIX + std::to_string(levelNum - 60);
}

std::string SceneCatalogue::GetMiniGameNameFromMiniGameNum(int miniGameNum) const {
    auto it = miniGameNumToMiniGameName_.find(miniGameNum);
    return it == miniGameNumToMiniGameName_.end() ? std::string() : it->second;
}

}  // namespace app
