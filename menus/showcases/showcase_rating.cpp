/*
 * Walks the rating question through its stages by switching groups of objects on and off. Start
 * shows the question, ApplyRating swaps it for one of two thank-you groups, and OpenAppStore
 * replaces the good one with the last.
 */
#include "menus/showcases/showcase_rating.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "menus/showcases/showcase_exit.h"
#include "presentation/sound_calls.h"

namespace menus {

namespace {

void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void ShowcaseRating::Start() {
    presentation::StopMusic();
    Show(beforeRating, true);
    Show(afterBadRating, false);
    Show(afterGoodRating, false);
    Show(afterAppStore, false);
    Show(appStoreAskText, false);
}

void ShowcaseRating::ApplyRating(int rating) {
    presentation::PlayUIClick();
    Show(beforeRating, false);
    // The exact top value is needed: the screen's other answers, 5 and 1, both take the other
    // branch.
    if (rating == TOP_RATING) {
        Show(afterGoodRating, true);
        Show(playStoreAskText, true);
    } else {
        Show(afterBadRating, true);
    }
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->analyticsManager) g->analyticsManager->UserRating(rating);
}

void ShowcaseRating::OpenAppStore() {
    presentation::PlayUIClick();
    Show(afterGoodRating, false);
    Show(afterAppStore, true);
    if (app::GlobalState* g = app::GlobalState::instance) g->OpenAppStore();
}

void ShowcaseRating::ExitShowcase() {
    LeaveShowcase();
}

}  // namespace menus
