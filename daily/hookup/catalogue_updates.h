#pragma once

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/service/daily_catalogue_updates.h"

namespace daily {

// The game's catalogue as the service client changes it. The client calls ResetState or
// AddToState only once a whole answer has been read and checked, then Save; this passes each
// straight on, so a rejected answer never reaches the catalogue or its file.
class CatalogueUpdates : public DailyCatalogueUpdates {
public:
    // `catalogue` must outlive this.
    explicit CatalogueUpdates(DailyPuzzlePersistentStateSaverV1& catalogue)
        : catalogue_(catalogue) {}

    std::uint16_t GetCurrentRevision() const override { return catalogue_.GetCurrentRevision(); }
    int GetNextPuzzleIndex() const override { return catalogue_.GetNextPuzzleIndex(); }
    void ResetState(std::uint16_t revision, std::uint32_t startDate, std::uint8_t startDayOfWeek,
                    Configurations puzzles) override {
        catalogue_.ResetState(revision, startDate, startDayOfWeek, std::move(puzzles));
    }
    void AddToState(std::uint16_t revision, std::uint32_t startDate, std::uint8_t startDayOfWeek,
                    Configurations puzzles) override {
        catalogue_.AddToState(revision, startDate, startDayOfWeek, std::move(puzzles));
    }
    bool Save() override { return catalogue_.Save(); }

private:
    DailyPuzzlePersistentStateSaverV1& catalogue_;
};

}  // namespace daily
