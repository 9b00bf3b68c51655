#pragma once

#include <cstdint>
#include <optional>

namespace daily {

class DailyPuzzlePersistentStateSaverV1;

// The puzzle a daily board scene plays: the index the calendar (or the completion window's
// navigation) left on the application object, the catalogue it indexes, and whether the
// board's first-visit instruction was already seen (its tutorial bit in the progress store).
struct DailyPuzzleSource {
    std::uint16_t index = 0;
    const DailyPuzzlePersistentStateSaverV1* catalogue = nullptr;
    bool tutorialCompleted = false;

    // None without an application object.
    static std::optional<DailyPuzzleSource> Current(int tutorialBit);
};

}  // namespace daily
