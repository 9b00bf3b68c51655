// The modals of the level screen: the pause modal of minigames and the minigame token modal
// after a first completion.
#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "presentation/ui_kit.h"
#include "save/persistent_state_saver_v1.h"

namespace level {

namespace kit = presentation::kit;

using app::GlobalState;
using engine::Object;

namespace {
// Accepts null, so PauseGame can run on a screen whose buttons were not built.
void ShowButton(engine::ui::Button* button, bool shown) {
    if (button) button->object().SetActive(shown);
}
}  // namespace

void BuildLevelUIModals(engine::World& world, LevelUI& screen) {
    const kit::ButtonStyle alt = LevelButtonStyle("UI.Button.Alt");
    const kit::ButtonStyle medium = LevelButtonStyle("UI.Button.Medium");
    LevelUI* s = &screen;
    Object* modals = &screen.modalsCanvas->object();
    // Modal returns the window itself; its parent is the object that is stored and switched on and
    // off, which takes the window along with it.
    Object* p = &kit::Modal(world, "QuitMinigameModal", modals, {1000, 700})->object();
    screen.quitMinigameModal = p->parent();
    screen.quitMinigameModalText =
        kit::Text(world, "Title", p, {900, 180}, "Paused", 96, kit::Look::Title, {0, 180});
    // Two sets of buttons share this row: Quit and Play side by side at -230 and 230, or Resume
    // alone in the middle. PauseGame shows one set at a time, and Play and Resume do the same
    // thing.
    screen.quitMinigameModalQuitButton =
        kit::WindowButton(world, "Quit", p, {-230, -130}, "Quit", alt, [s] { s->QuitMinigame(); });
    screen.quitMinigameModalPlayButton = kit::WindowButton(world, "Play", p, {230, -130}, "Play",
                                                           medium, [s] { s->ResumeMinigame(); });
    screen.quitMinigameModalResumeButton = kit::WindowButton(
        world, "Resume", p, {0, -130}, "Resume", medium, [s] { s->ResumeMinigame(); });

    Object* t = &kit::Modal(world, "MinigameTokenAwardedModal", modals, {1100, 900})->object();
    screen.minigameTokenAwardedModal = t->parent();
    kit::Text(world, "Title", t, {1000, 180}, "Minigame token earned!", 72, kit::Look::Title,
              {0, 290});
    kit::Picture(world, "Token", t, {260, 260}, "UI.Token.Big")
        ->rectTransform()
        .SetAnchoredPosition({0, 60});
    screen.minigameTokenLaterButton =
        kit::WindowButton(world, "Later", t, {-240, -260}, "Later", alt,
                          [s] { s->CloseMinigameTokenAwardedModal(); });
    // The level state is looked up at the click, not while building, and a click without one does
    // nothing.
    kit::WindowButton(world, "PlayMinigame", t, {240, -260}, "Play", medium, [s] {
        if (s->levelState()) s->levelState()->UseMinigameToken();
    });
    // Switched off only once built: the button builders look for labels among active children.
    screen.quitMinigameModal->SetActive(false);
    screen.minigameTokenAwardedModal->SetActive(false);
}

// `allowQuit` picks between asking whether to quit and a plain pause; the title and all three
// buttons are set on every call, so nothing is left over from the last one.
void LevelUI::PauseGame(bool allowQuit) {
    if (quitMinigameModal) quitMinigameModal->SetActive(true);
    if (quitMinigameModalText)
        quitMinigameModalText->SetText(allowQuit ? "Quit Minigame?" : "Paused");
    ShowButton(quitMinigameModalQuitButton, allowQuit);
    ShowButton(quitMinigameModalPlayButton, allowQuit);
    ShowButton(quitMinigameModalResumeButton, !allowQuit);
    if (GlobalState* g = GlobalState::instance) g->SetGamePaused(true);
}

void LevelUI::ResumeMinigame() {
    if (GlobalState* g = GlobalState::instance) g->SetGamePaused(false);
    if (quitMinigameModal) quitMinigameModal->SetActive(false);
    PlayUIClick();
}

void LevelUI::QuitMinigame() {
    // The pause flag lives in the global state, not in this screen, so it is cleared before
    // leaving rather than carried along.
    if (GlobalState* g = GlobalState::instance) g->SetGamePaused(false);
    DoGoBack();
}

void LevelUI::ShowMinigameTokenAwardedModal() {
    // Offered once: the reward step runs twice and must not bring back a modal the player
    // has already closed.
    if (!state_ || state_->SceneIsMinigame() || tokenModalOffered_) return;
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // Only a daily puzzle is checked for completion here; for other levels the caller must call
    // this after the level is solved.
    bool solved = !state_->SceneIsDailyPuzzle() || state_->WasDailyPuzzleCompleted();
    // The token count is read as it stands now, so a token just earned must already be in the
    // saved state.
    if (solved && !state_->WasLevelAlreadyCompletedAtStart() &&
        g->GetPersistentState().GetNumMinigameTokens() >= 1 && minigameTokenAwardedModal) {
        // Set only when the modal really shows: a call that fails the checks, such as one for an
        // unfinished daily puzzle, leaves a later call free to offer it.
        tokenModalOffered_ = true;
        minigameTokenAwardedModal->SetActive(true);
    }
}

void LevelUI::CloseMinigameTokenAwardedModal() {
    PlayUIClick();
    HideMinigameTokenModals();
}

// Hides without the click sound that closing by the button adds. The offered flag stays set, so
// the modal does not return.
void LevelUI::HideMinigameTokenModals() {
    if (minigameTokenAwardedModal) minigameTokenAwardedModal->SetActive(false);
}

}  // namespace level
