/*
 * Stops the music when the soundtrack screen starts and routes its buttons to the application
 * object. The four link methods differ only in the member function they hand to OpenLink; moving
 * on goes through LeaveShowcase.
 */
#include "menus/showcases/showcase_music.h"

#include "app/global_state.h"
#include "menus/showcases/showcase_exit.h"
#include "presentation/sound_calls.h"

namespace menus {

namespace {

// Clicks, then opens the link the application object knows by `open`.
void OpenLink(bool (app::GlobalState::*open)() const) {
    presentation::PlayUIClick();
    // The member's answer is dropped: a link that does not open leaves the screen as it is.
    if (app::GlobalState* g = app::GlobalState::instance) (g->*open)();
}

}  // namespace

void ShowcaseMusic::Start() {
    presentation::StopMusic();
}

void ShowcaseMusic::OpenSpotifyAlbum() {
    OpenLink(&app::GlobalState::OpenSpotifyAlbum);
}

void ShowcaseMusic::OpenAppleMusicAlbum() {
    OpenLink(&app::GlobalState::OpenAppleMusicAlbum);
}

void ShowcaseMusic::OpenAmazonMusicAlbum() {
    OpenLink(&app::GlobalState::OpenAmazonMusicAlbum);
}

void ShowcaseMusic::OpenYouTubeAlbum() {
    OpenLink(&app::GlobalState::OpenYouTubeAlbum);
}

void ShowcaseMusic::ExitShowcase() {
    LeaveShowcase();
}

}  // namespace menus
