/*
 * Asks for the song only if both the application object and its music manager exist.
 */
#include "app/scene_music.h"

#include "app/global_state.h"
#include "audio/music_manager.h"

namespace app {

void SceneMusic::Start() {
    GlobalState* g = GlobalState::instance;
    if (g && g->musicManager) g->musicManager->PlaySong(song);
}

}  // namespace app
