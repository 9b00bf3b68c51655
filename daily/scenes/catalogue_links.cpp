/*
 * Fills two service objects with callbacks into the daily catalogue and offers them to the runtime
 * for as long as this component lives. Each callback fetches the catalogue through the application
 * object when it is called, and gives a neutral answer (NO_PUZZLE, an empty name or no date) when
 * there is none.
 */
#include "daily/scenes/catalogue_links.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "engine/core/runtime.h"

namespace daily {

namespace {

// The application object's catalogue; none before it is established.
DailyPuzzlePersistentStateSaverV1* Catalogue() {
    app::GlobalState* g = app::GlobalState::instance;
    return g ? &g->GetDailyPuzzlePersistentState() : nullptr;
}

}  // namespace

std::string CatalogueLinks::SceneFor(const DailyPuzzlePersistentStateSaverV1& catalogue,
                                     std::uint16_t index) {
    // The peg-jump check comes first, so it wins for an index that is valid in both; an index
    // valid in neither gives an empty name.
    if (catalogue.HopV1_IsValid(index)) return app::scenes::PEG_JUMP_DAILY_PUZZLE;
    if (catalogue.StacksV1_IsValid(index)) return app::scenes::STACKER_DAILY_PUZZLE;
    return {};
}

void CatalogueLinks::Awake() {
    links_.nextValidIndex = [](std::uint16_t current, bool related) {
        auto* catalogue = Catalogue();
        return catalogue ? catalogue->GetNextValidDailyPuzzleIndex(current, related)
                         : level::DailyPuzzleLinks::NO_PUZZLE;
    };
    links_.previousValidIndex = [](std::uint16_t current, bool related) {
        auto* catalogue = Catalogue();
        return catalogue ? catalogue->GetPreviousValidDailyPuzzleIndex(current, related)
                         : level::DailyPuzzleLinks::NO_PUZZLE;
    };
    links_.sceneForIndex = [](std::uint16_t index) {
        auto* catalogue = Catalogue();
        return catalogue ? SceneFor(*catalogue, index) : std::string();
    };
    dates_ = level::DailyPuzzleDates([]() -> std::optional<std::chrono::year_month_day> {
        auto* catalogue = Catalogue();
        // Puzzle 0's date is the start date with a day past its month's end counted on.
        if (!catalogue || catalogue->GetDailyPuzzleCount() == 0) return std::nullopt;
        return catalogue->GetPuzzleDate(0);
    });
    // The services get the addresses of this component's own members, so the callbacks are filled
    // in before this point and OnDestroy must withdraw the same two addresses before the members
    // are gone.
    runtime().services().Provide<level::DailyPuzzleLinks>(&links_);
    runtime().services().Provide<level::DailyPuzzleDates>(&dates_);
}

void CatalogueLinks::OnDestroy() {
    runtime().services().Withdraw<level::DailyPuzzleLinks>(&links_);
    runtime().services().Withdraw<level::DailyPuzzleDates>(&dates_);
}

}  // namespace daily
