/*
 * Polls the maze each frame and, at its first touch, hides the hint objects and stores a progress
 * flag that makes later Starts hide them at once.
 */
#include "minigames/maze_chase/minigame_004_tutorial.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "minigames/maze_chase/maze.h"
#include "minigames/maze_chase/mini_game_004_controller.h"

namespace minigames::maze_chase {

void Minigame004Tutorial::Start() {
    app::GlobalState* g = app::GlobalState::instance;
    tutorialAlreadyCompleted_ = g && g->GetPersistentState().GetFlag(TUTORIAL_DATA_POINT, TUTORIAL_FLAG_BIT);
    if (pointer) pointer->SetActive(!tutorialAlreadyCompleted_);
    if (helper) helper->SetActive(!tutorialAlreadyCompleted_);
}

void Minigame004Tutorial::Update() {
    if (tutorialAlreadyCompleted_ || !levelController) return;
    Maze* maze = levelController->maze();
    if (!maze || !maze->DidFirstTouch()) return;
    if (pointer) pointer->SetActive(false);
    if (helper) helper->SetActive(false);
    tutorialAlreadyCompleted_ = true;
    // Without a GlobalState the hint still goes away, but nothing is stored, so the next Start
    // shows it again.
    if (app::GlobalState* g = app::GlobalState::instance)
        g->GetPersistentState().SetFlag(TUTORIAL_DATA_POINT, TUTORIAL_FLAG_BIT, true);
}

}  // namespace minigames::maze_chase
