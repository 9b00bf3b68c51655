/*
 * Translates between level or minigame numbers, scene names and the names players see. The first
 * catalogue made builds the maps, and each catalogue then holds only a pointer to them, so lookups
 * copy no tables. Numbers restart at 1 in each group of thirty levels.
 */
#include "app/scene_catalogue.h"

#include <cstdio>

namespace app {

namespace {

// Pads to three digits, so 4 with "TwoCup" gives "TwoCup.004". The buffer holds 31 characters and
// a longer name would be cut; the longest built here, "JewelCollect.030", has 16.
std::string WithNumber(const char* prefix, int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s.%03d", prefix, number);
    return buffer;
}

}  // namespace

struct SceneCatalogue::Tables {
    std::map<int, std::string> levelNumToLevelName;
    std::map<std::string, int> levelNameToLevelNum;
    std::map<int, std::string> miniGameNumToMiniGameName;
};

void SceneCatalogue::SetupLevelNameLookups() {
    // A function-local static is initialised once, even when threads arrive together, and lives
    // until the process ends, so tables_ stays valid for every catalogue.
    static const Tables shared = [] {
        Tables t;
        for (int level = 1; level <= NUM_LEVELS; ++level) {
            std::string name = level <= 30   ? WithNumber("Level", level)
                               : level <= 60 ? WithNumber("TwoCup", level - 30)
                                             : WithNumber("JewelCollect", level - 60);
            t.levelNumToLevelName[level] = name;
            t.levelNameToLevelNum[name] = level;
        }
        for (int game = 1; game <= NUM_MINIGAMES; ++game) {
            t.miniGameNumToMiniGameName[game] = WithNumber("MiniGame", game);
        }
        return t;
    }();
    tables_ = &shared;
}

const std::map<int, std::string>& SceneCatalogue::levelNumToLevelName() const {
    return tables_->levelNumToLevelName;
}

const std::map<int, std::string>& SceneCatalogue::miniGameNumToMiniGameName() const {
    return tables_->miniGameNumToMiniGameName;
}

// The match is exact: "Level.007" gives 7, while "Level.7" gives 0.
int SceneCatalogue::GetLevelNumFromLevelName(const std::string& levelName) const {
    auto it = tables_->levelNameToLevelNum.find(levelName);
    return it == tables_->levelNameToLevelNum.end() ? 0 : it->second;
}

std::optional<std::string> SceneCatalogue::GetLevelNameFromLevelNum(int levelNum) const {
    auto it = tables_->levelNumToLevelName.find(levelNum);
    if (it == tables_->levelNumToLevelName.end()) return std::nullopt;
    return it->second;
}

// Works without the tables, so the group borders at 30 and 60 must match those in
// SetupLevelNameLookups. Level 34 becomes "Two Cups: 4", and its scene is "TwoCup.004".
std::string SceneCatalogue::LevelDisplayName(int levelNum) {
    if (levelNum < 1 || levelNum > NUM_LEVELS) return {};
    if (levelNum <= 30) return ONE_CUP_PREFIX + std::to_string(levelNum);
    if (levelNum <= 60) return TWO_CUPS_PREFIX + std::to_string(levelNum - 30);
    return JEWEL_COLLECT_PREFIX + std::to_string(levelNum - 60);
}

std::string SceneCatalogue::GetMiniGameNameFromMiniGameNum(int miniGameNum) const {
    auto it = tables_->miniGameNumToMiniGameName.find(miniGameNum);
    return it == tables_->miniGameNumToMiniGameName.end() ? std::string() : it->second;
}

}  // namespace app
