/*
 * Polls GetRuns each frame and compares it with the cached numCoins, so the label text is
 * formatted only on a change.
 */
#include "level/screen/keep_num_coins_updated.h"

#include "app/global_state.h"
#include "engine/ui/label.h"

namespace level {

using app::GlobalState;

void KeepNumCoinsUpdated::Start() {
    text_ = GetComponent<engine::ui::Label>();
    // Shown without comparing: a total of 0 equals the initial numCoins, so Update alone would
    // leave the label unwritten.
    if (GlobalState* g = GlobalState::instance) Show(g->GetRuns());
}

void KeepNumCoinsUpdated::Update() {
    GlobalState* g = GlobalState::instance;
    if (g && g->GetRuns() != numCoins) Show(g->GetRuns());
}

void KeepNumCoinsUpdated::Show(std::uint32_t coins) {
    numCoins = coins;
    if (text_) text_->SetText("x " + GlobalState::FormatNumber(coins));
}

}  // namespace level
