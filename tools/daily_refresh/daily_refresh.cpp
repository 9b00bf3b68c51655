/*
 * Starts the game's puzzle client in a bare runtime, has it refresh once, and steps that runtime
 * by hand until the client reports the request over. The client works on the catalogue saver built
 * over the data folder, so the outcome takes its code and texts from the client but its revision
 * and count from the saver.
 */
#include "tools/daily_refresh/daily_refresh.h"

#include <chrono>
#include <thread>

#include "daily/hookup/daily_puzzle_hookup.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"

namespace tools {

RefreshOutcome RunRefresh(const std::string& address, const std::filesystem::path& dataFolder,
                          float timeoutSeconds) {
    engine::platform::Storage storage(dataFolder);
    daily::DailyPuzzlePersistentStateSaverV1 catalogue(storage);
    engine::Runtime runtime;
    auto* hookup = runtime.world().CreateObject("Daily")->AddComponent<daily::DailyPuzzleHookup>();
    hookup->Establish(catalogue, address);
    daily::DailyPuzzleInterface* client = hookup->dailyPuzzleInterface();
    client->requestTimeout = timeoutSeconds;
    runtime.Step(0.0);

    RefreshOutcome outcome;
    client->RefreshPuzzles();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (client->IsRefreshInProgress()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto now = Clock::now();
        // Steps by the measured time because the sleep may last longer than 2 ms, and a fixed step
        // would let the time-out drift from real seconds.
        runtime.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    outcome.resultCode = client->GetResultCode();
    outcome.message = client->GetResultMessage();
    outcome.detail = client->GetResultDetail();
    outcome.revision = catalogue.GetCurrentRevision();
    outcome.count = catalogue.GetNextPuzzleIndex();
    return outcome;
}

}  // namespace tools
