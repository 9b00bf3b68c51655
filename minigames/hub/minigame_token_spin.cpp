/*
 * Plays the token spin as a countdown over a result that is already fixed. Start draws and stores
 * the minigame, derives the number of highlight steps that ends on its icon, and takes the token.
 * Update then runs three separate timers: the safety time-out, the icon steps and the dots after
 * the title. Both the landing and the time-out end in LoadMinigame, whose flag lets only the first
 * of them load the scene.
 */
#include "minigames/hub/minigame_token_spin.h"

#include <algorithm>
#include <cmath>

#include "app/global_state.h"
#include "app/utilities.h"
#include "audio/music_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/level_sounds.h"
#include "presentation/sound_calls.h"

namespace minigames {

using app::GlobalState;

// Zeros and repeated results find nothing to erase, so {3, 3, 0, 7} leaves 1, 2, 4, 5, 6 and 8.
// Four results remove at most four numbers, so at least four remain and the caller can index the
// list without an empty check.
std::vector<int> MinigameTokenSpin::Candidates(const std::array<std::uint8_t, 4>& lastFour) {
    std::vector<int> candidates = {1, 2, 3, 4, 5, 6, 7, 8};
    for (std::uint8_t result : lastFour) {
        auto it = std::find(candidates.begin(), candidates.end(), static_cast<int>(result));
        if (it != candidates.end()) candidates.erase(it);
    }
    return candidates;
}

// With 20 or more steps left the wait is 0.4 cubed, 0.064 s; with one left it is 0.775 cubed,
// about 0.47 s. The clamp also covers 0 and the -1 that follows the landing.
float MinigameTokenSpin::StepSeconds(int swapsRemaining) {
    float b = app::Utilities::MapFloat(static_cast<float>(std::clamp(swapsRemaining, 1, 20)), 1.0f,
                                       20.0f, END_SWAP_TIMER, START_SWAP_TIMER);
    return b * b * b;
}

std::string MinigameTokenSpin::AddEllipsis(const std::string& text) const {
    return text + std::string(static_cast<std::size_t>(ellipsisCount_), '.');
}

int MinigameTokenSpin::GetRandomMinigame() {
    GlobalState* g = GlobalState::instance;
    std::array<std::uint8_t, 4> lastFour{};
    if (g) {
        for (int i = 0; i < 4; ++i) lastFour[static_cast<std::size_t>(i)] =
            g->GetPersistentState().GetMinigameTokenSpinResult(i);
    }
    std::vector<int> candidates = Candidates(lastFour);
    int pick = candidates[static_cast<std::size_t>(
        runtime().random().Range(0, static_cast<int>(candidates.size())))];
    // Stored as soon as it is drawn, so the next spin already leaves this minigame out.
    if (g) g->GetPersistentState().StoreMinigameTokenSpinResult(static_cast<std::uint8_t>(pick));
    return pick;
}

int MinigameTokenSpin::GetMinigameToPlay() {
    int pick = GetRandomMinigame();
    return pick < 1 || pick > 8 ? 1 : pick;
}

void MinigameTokenSpin::SetIconActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(icons.size())) return;
    if (engine::Object* icon = icons[static_cast<std::size_t>(index)]) icon->SetActive(active);
}

void MinigameTokenSpin::Start() {
    GlobalState* g = GlobalState::instance;
    if (g) g->SetGamePaused(false);
    currentIndex_ = 0;
    swapTimer_ = START_SWAP_TIMER;
    minigameToPlay_ = GetMinigameToPlay();
    cautionTimer_ = CAUTION_SECONDS;
    loadedMinigame_ = minigameSelected_ = cautionTimerTriggered_ = false;
    ellipsisTimer_ = 0.0f;
    ellipsisCount_ = 0;
    // The highlight starts on icon 0 and wraps after eight, so the five full rounds change nothing
    // and the remainder picks the icon. For minigame 3 this gives 3 + 40 - 1 = 42 steps, and 42
    // mod 8 = 2 is the entry of minigame 3. It holds only with eight icons configured.
    totalSwaps_ = swapsRemaining_ = minigameToPlay_ + NUM_SWAP_ROUNDS * 8 - 1;
    // Shows icon 0 alone, matching currentIndex_; ActivateNextIcon only hides the icon at that
    // index, so another one left on would stay lit until the highlight passed it.
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) SetIconActive(i, i == 0);
    if (loadingIcon) loadingIcon->SetActive(false);
    if (sparkles) sparkles->SetActive(false);
    // The top safe-area margin in reference-canvas units, rounded up.
    if (g && topSpacer) {
        topSpacer->SetSizeDelta({topSpacer->sizeDelta().x, static_cast<float>(g->GetTopSpaceHeight())});
    }
    presentation::PlayMenuMusic();
    GlobalState::SetHiFrameRate();
    if (g) {
        // The token is spent here at the start, not when the minigame loads.
        g->GetPersistentState().DecrementMinigameTokens();
        g->GetPersistentState().IncrementMinigameTokensUsed();
        if (g->analyticsManager)
            g->analyticsManager->MinigameTokenUsed(minigameToPlay_);  // where it was spent is read back
    }
}

void MinigameTokenSpin::Update() {
    float frameTime = runtime().time().deltaTime();
    // This timer keeps running after the icons have landed; if the minigame has loaded by then,
    // LoadMinigame ignores the call.
    if (!cautionTimerTriggered_) {
        cautionTimer_ -= frameTime;
        if (cautionTimer_ < 0.0f) {
            cautionTimerTriggered_ = true;
            LoadMinigame();
        }
    }
    swapTimer_ -= frameTime;
    if (swapTimer_ < 0.0f) {
        // Set afresh rather than added to, so a long frame makes one step and not several. The
        // wait is taken from the count before it is lowered, and the very first wait is
        // START_SWAP_TIMER itself, not its cube.
        swapTimer_ = StepSeconds(swapsRemaining_);
        // The last icon step lowers the count to 0, the next expiry runs the landing, and the
        // count then rests at -1, so the landing happens once.
        if (swapsRemaining_ > 0) {
            ActivateNextIcon();
        } else if (swapsRemaining_ == 0) {
            Invoke(LOAD_DELAY, [this] { LoadMinigame(); });
            level::PlaySoundEffect("matchComplete", 1.0f, 1.0f, 0.0f);
            if (particles1) particles1->Play();
            if (particles2) particles2->Play();
            minigameSelected_ = true;
            // With the timer at zero, the block below renews the title in this same frame, so
            // "Selecting" turns into "Loading." without waiting out the old interval.
            ellipsisTimer_ = 0.0f;
            ellipsisCount_ = 0;
            if (loadingIcon) loadingIcon->SetActive(true);
            if (sparkles) sparkles->SetActive(true);
        }
        if (swapsRemaining_ >= 0) --swapsRemaining_;
    }
    ellipsisTimer_ -= frameTime;
    if (ellipsisTimer_ < 0.0f) {
        ellipsisTimer_ = ELLIPSIS_INTERVAL;
        // Cycles through 1, 2, 3 and 0 dots.
        ellipsisCount_ = ellipsisCount_ + 1 > 3 ? 0 : ellipsisCount_ + 1;
        if (title) title->SetText(AddEllipsis(minigameSelected_ ? "Loading" : "Selecting"));
    }
}

void MinigameTokenSpin::ActivateNextIcon() {
    SetIconActive(currentIndex_, false);
    ++currentIndex_;
    if (currentIndex_ >= static_cast<int>(icons.size())) currentIndex_ = 0;
    SetIconActive(currentIndex_, true);
    level::PlaySoundEffect("swapItem", 0.5f, 1.0f, 0.0f);
}

void MinigameTokenSpin::LoadMinigame() {
    // Counts the ignored requests too, so it can exceed the single load.
    ++loadRequests_;
    if (loadedMinigame_) return;
    GlobalState* g = GlobalState::instance;
    if (g) GlobalState::LoadScene(g->GetMiniGameNameFromMiniGameNum(minigameToPlay_));
    // Set even without an application object, when no scene was loaded, so later calls do not try
    // again.
    loadedMinigame_ = true;
    GlobalState::SetLoFrameRate();
}

}  // namespace minigames
