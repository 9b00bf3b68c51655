/*
 * Polls the back key every frame, and asks about it only once the application object exists and a
 * scene is named.
 */
#include "presentation/android_back_button_handler.h"

#include "app/global_state.h"
#include "presentation/sound_calls.h"

namespace presentation {

void AndroidBackButtonHandler::Update() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g || sceneToLoad.empty() || !g->AndroidBackButtonPressed()) return;
    PlayUIClick();
    app::GlobalState::LoadScene(sceneToLoad);
}

}  // namespace presentation
