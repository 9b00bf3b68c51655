/*
 * Connects the daily catalogue, the service client and the level screen's links and dates, then
 * offers them on the runtime. The runtime is given pointers into this component, so they are
 * withdrawn again when it is destroyed.
 */
#include "daily/hookup/daily_puzzle_hookup.h"

#include "app/global_state.h"
#include "daily/calendar/daily_puzzle_menu.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace daily {

using namespace std::chrono;
using Saver = DailyPuzzlePersistentStateSaverV1;

void DailyPuzzleHookup::AddTo(app::GlobalState& globalState) {
    auto* hookup = globalState.object().AddComponent<DailyPuzzleHookup>();
    hookup->Establish(globalState.GetDailyPuzzlePersistentState(),
                      globalState.settings().dailyPuzzleServiceAddress);
}

void DailyPuzzleHookup::Establish(Saver& catalogue, const std::string& serviceAddress,
                                  OfflinePuzzleService::Clock now) {
    // A second call must stop here: replacing `updates_` would free the object the client's
    // catalogue pointer refers to.
    if (interface_) return;
    updates_ = std::make_unique<CatalogueUpdates>(catalogue);
    interface_ = object().AddComponent<DailyPuzzleInterface>();
    interface_->catalogue = updates_.get();
    interface_->serviceAddress = serviceAddress;
    if (serviceAddress.empty()) {
        answers_ = std::make_shared<DailyPuzzleAnswers>();
        // The factory holds its own share of the answers, so every service it makes uses the same
        // generator object.
        interface_->clientFactory = [answers = answers_, now]() {
            return std::make_unique<OfflinePuzzleService>(answers, now);
        };
    }

    // The lambdas below copy this pointer and read the catalogue when they are called, so they see
    // later changes to it.
    Saver* saver = &catalogue;
    links_.nextValidIndex = [saver](std::uint16_t current, bool related) {
        return saver->GetNextValidDailyPuzzleIndex(current, related);
    };
    links_.previousValidIndex = [saver](std::uint16_t current, bool related) {
        return saver->GetPreviousValidDailyPuzzleIndex(current, related);
    };
    links_.sceneForIndex = [saver](std::uint16_t index) {
        return DailyPuzzleMenu::GetDailyPuzzleScene(*saver, index);
    };
    dates_.emplace([saver]() -> std::optional<year_month_day> { return saver->GetPuzzleDate(0); });

    engine::Services& services = runtime().services();
    services.Provide<DailyPuzzleInterface>(interface_);
    services.Provide<level::DailyPuzzleLinks>(&links_);
    services.Provide<level::DailyPuzzleDates>(&*dates_);
}

void DailyPuzzleHookup::OnDestroy() {
    engine::Services& services = runtime().services();
    services.Withdraw<DailyPuzzleInterface>(interface_);
    services.Withdraw<level::DailyPuzzleLinks>(&links_);
    // `dates_` is empty if Establish never ran, and dereferencing it then would be undefined.
    if (dates_) services.Withdraw<level::DailyPuzzleDates>(&*dates_);
}

}  // namespace daily
