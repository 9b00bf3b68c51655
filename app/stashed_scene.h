#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace app {

// A placed piece remembered across a scene load: its kind and how often the player turned it
// to its other start position.
class TrackComponentInfo {
public:
    TrackComponentInfo(std::string inventoryName, int numCycles)
        : inventoryName_(std::move(inventoryName)), numCycles_(numCycles) {}
    const std::string& GetInventoryName() const { return inventoryName_; }
    int GetNumCycles() const { return numCycles_; }

private:
    std::string inventoryName_;
    int numCycles_;
};

// Placed pieces keyed by the index of the attachment point they sit on.
using TrackComponentInfoMap = std::map<int, TrackComponentInfo>;

// A scene put aside to return to later; for a puzzle level also its run count, completion,
// awards and placed pieces.
class StashedScene {
public:
    explicit StashedScene(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& GetSceneName() const { return sceneName_; }
    bool IsLevel() const { return isLevel_; }
    const TrackComponentInfoMap& GetTrackComponentInfo() const { return trackComponentInfo_; }
    int GetRunsUsed() const { return runsUsed_; }
    bool IsLevelComplete() const { return levelComplete_; }
    bool CoinsAlreadyAwarded() const { return coinsAwarded_; }
    std::uint32_t GetNumCoinsAwarded() const { return numCoinsAwarded_; }

    // Marks the record a level with these values and an empty piece map.
    void SetStashedLevelInfo(int runsUsed, bool levelComplete, bool coinsAwarded, std::uint32_t numCoinsAwarded) {
        isLevel_ = true;
        runsUsed_ = runsUsed;
        levelComplete_ = levelComplete;
        coinsAwarded_ = coinsAwarded;
        numCoinsAwarded_ = numCoinsAwarded;
        trackComponentInfo_.clear();
    }
    // A later piece under the same attachment index replaces an earlier one.
    void AddTrackComponentInfo(int attachmentIndex, TrackComponentInfo info) {
        trackComponentInfo_.insert_or_assign(attachmentIndex, std::move(info));
    }

private:
    std::string sceneName_;
    bool isLevel_ = false;
    TrackComponentInfoMap trackComponentInfo_;
    int runsUsed_ = 0;
    bool levelComplete_ = false;
    bool coinsAwarded_ = false;
    std::uint32_t numCoinsAwarded_ = 0;
};

}  // namespace app
