/*
 * Silences the music when the screen starts and passes its link buttons on to the global state,
 * all through one helper that plays the click first.
 */
#include "presentation/under_construction.h"

#include "app/global_state.h"
#include "presentation/sound_calls.h"

namespace presentation {

namespace {

// The click sounds before the global state is looked up, so a press is heard even when nothing can
// be opened. Without a global state the answer is false and `open` is not called.
template <class F>
bool ClickAndOpen(F open) {
    PlayUIClick();
    app::GlobalState* g = app::GlobalState::instance;
    return g && open(*g);
}

}  // namespace

void UnderConstruction::Start() {
    StopMusic();
}

// Plays no click, so a screen can ask while it is being built.
bool UnderConstruction::LinksAvailable() {
    app::GlobalState* g = app::GlobalState::instance;
    return g && !g->settings().webBaseAddress.empty();
}

bool UnderConstruction::OpenFeedbackURL() {
    return ClickAndOpen([](app::GlobalState& g) { return g.OpenFeedbackURL(); });
}

bool UnderConstruction::OpenYouTubeURL() {
    return ClickAndOpen([](app::GlobalState& g) { return g.OpenYouTubeURL(); });
}

bool UnderConstruction::OpenTwitterURL() {
    return ClickAndOpen([](app::GlobalState& g) { return g.OpenTwitterURL(); });
}

bool UnderConstruction::OpenFacebookURL() {
    return ClickAndOpen([](app::GlobalState& g) { return g.OpenFacebookURL(); });
}

bool UnderConstruction::OpenInstagramURL() {
    return ClickAndOpen([](app::GlobalState& g) { return g.OpenInstagramURL(); });
}

}  // namespace presentation
