#pragma once

#include <cstdint>
#include <vector>

namespace daily {

// What the service client needs of the daily puzzle catalogue: where it stands, and the two
// ways a download changes it. The catalogue of the game implements it; tests use a plain one.
class DailyCatalogueUpdates {
public:
    using Configurations = std::vector<std::vector<std::uint8_t>>;

    virtual ~DailyCatalogueUpdates() = default;
    virtual std::uint16_t GetCurrentRevision() const = 0;
    // The number of configurations held: the index the first downloaded puzzle gets.
    virtual int GetNextPuzzleIndex() const = 0;
    // Replaces the header and the whole list.
    virtual void ResetState(std::uint16_t revision, std::uint32_t startDate,
                            std::uint8_t startDayOfWeek, Configurations puzzles) = 0;
    // Replaces the header and appends the configurations, in order.
    virtual void AddToState(std::uint16_t revision, std::uint32_t startDate,
                            std::uint8_t startDayOfWeek, Configurations puzzles) = 0;
    // Writes the catalogue file; false when it could not (the new content stays for this run).
    virtual bool Save() = 0;
};

}  // namespace daily
