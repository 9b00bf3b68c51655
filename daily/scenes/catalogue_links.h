#pragma once

#include "engine/core/component.h"
#include "level/rules/daily_puzzle_dates.h"
#include "level/rules/daily_puzzle_links.h"

namespace daily {

class DailyPuzzlePersistentStateSaverV1;

// Serves the daily catalogue to the level screen while a daily puzzle scene is loaded: the
// completion window's next / previous (and related) buttons search the catalogue circularly,
// an index plays in the board scene of its configuration's type, and the title's date counts
// from the catalogue's start date. Withdraws both when the scene goes.
class CatalogueLinks : public engine::Component {
public:
    // The board scene of a puzzle: "DailyPuzzle.001" for a valid peg-jump configuration,
    // "DailyPuzzle.002" for a valid stacker, else none.
    static std::string SceneFor(const DailyPuzzlePersistentStateSaverV1& catalogue,
                                std::uint16_t index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    level::DailyPuzzleLinks links_;
    level::DailyPuzzleDates dates_;
};

}  // namespace daily
