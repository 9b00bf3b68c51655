#pragma once

#include <memory>
#include <optional>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/generator/daily_puzzle_answers.h"
#include "daily/hookup/catalogue_updates.h"
#include "daily/offline/offline_puzzle_service.h"
#include "daily/service/daily_puzzle_interface.h"
#include "engine/core/component.h"
#include "level/rules/daily_puzzle_dates.h"
#include "level/rules/daily_puzzle_links.h"

namespace app {
class GlobalState;
}

namespace daily {

// The daily puzzles' services on the application object. Establish configures the service
// client beside it (`dailyPuzzleInterface`) over the catalogue: with the settings'
// service address empty every refresh is answered inside the game by the generator (offline
// by default), otherwise the client talks to that service only. It serves the client, and
// the level screen's daily links and dates read from the catalogue, on the runtime, and
// withdraws them when it goes.
class DailyPuzzleHookup : public engine::Component {
public:
    // Adds the client beside this component over `catalogue` (which must outlive it) and
    // serves everything on the runtime. An empty `serviceAddress` means offline; `now` is the
    // moment the offline service takes "today" from (tests pin it). Once only.
    void Establish(DailyPuzzlePersistentStateSaverV1& catalogue, const std::string& serviceAddress,
                   OfflinePuzzleService::Clock now = std::chrono::system_clock::now);

    DailyPuzzleInterface* dailyPuzzleInterface() const { return interface_; }

    // Adds the client and this hookup to the application object, from its catalogue and
    // settings: the launcher's service hook.
    static void AddTo(app::GlobalState& globalState);

protected:
    void OnDestroy() override;

private:
    DailyPuzzleInterface* interface_ = nullptr;
    std::unique_ptr<CatalogueUpdates> updates_;
    std::shared_ptr<DailyPuzzleAnswers> answers_;
    level::DailyPuzzleLinks links_;
    std::optional<level::DailyPuzzleDates> dates_;
};

}  // namespace daily
