/*
 * Builds one window for two cases, a scene that is not ready and a level whose file was refused,
 * and handles the way out of it. Both builders turn a scene name into menu words with DisplayName
 * and hand a heading and a text to BuildScreen. The window's button and the back key both end in
 * Leave, which picks the next scene from the minigame token workflow held in GlobalState.
 */
#include "menus/coming_soon_scene.h"

#include "app/application_object.h"
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_frame.h"
#include "presentation/alternate_active.h"
#include "presentation/sound_calls.h"
#include "presentation/ui_kit.h"
#include "presentation/under_construction.h"

namespace menus {

namespace kit = presentation::kit;
using app::GlobalState;

// Tries the levels first, then the minigames, whose numbers start at 1. A level number of 0 means
// the name is no level. A name found in neither gets a general phrase, which still reads well
// before "is still on the workbench".
std::string ComingSoonScreen::DisplayName(const std::string& sceneName) {
    app::SceneCatalogue catalogue;
    if (int level = catalogue.GetLevelNumFromLevelName(sceneName))
        return app::SceneCatalogue::LevelDisplayName(level);
    for (int game = 1; game <= app::SceneCatalogue::NUM_MINIGAMES; ++game) {
        if (catalogue.GetMiniGameNameFromMiniGameNum(game) == sceneName) return "Minigame " + std::to_string(game);
    }
    return "This part of the workshop";
}

void ComingSoonScreen::Update() {
    GlobalState* g = GlobalState::instance;
    if (g && g->AndroidBackButtonPressed()) Leave();
}

void ComingSoonScreen::Leave() {
    // The button and the back key can both arrive before the scene changes. The flag lets one call
    // through, so the workflow is read and cleared once and one scene is loaded.
    if (leaving_) return;
    leaving_ = true;
    presentation::PlayUIClick();
    GlobalState* g = GlobalState::instance;
    if (!g || !g->IsMinigameTokenWorkflowActive()) {
        GlobalState::LoadScene(app::scenes::MAIN_MENU);
        return;
    }
    // The next scene is fetched before the workflow is cleared, because clearing ends the state it
    // is read from. An empty name leads to the minigame menu.
    std::string next = g->GetNextSceneAfterMinigameTokenWorkflow();
    g->ClearMinigameTokenWorkflow();
    GlobalState::LoadScene(next.empty() ? app::scenes::MINIGAME_MENU : next);
}

namespace {

// The screen itself: a heading and a body text in a window, and the way on.
void BuildScreen(engine::World& world, const std::string& heading, const std::string& text) {
    MenuFrameOptions options;
    options.showNavBar = false;
    MenuFrame frame = BuildMenuFrame(world, options);
    frame.root->AddComponent<presentation::UnderConstruction>();
    auto* screen = frame.root->AddComponent<ComingSoonScreen>();

    // Offsets count from the window's centre, so its edges are at 700 and -700. The title spans
    // 620 to 420, the body 400 to -20, the tips -20 to -320 and the button -420 to -620; making
    // one taller means moving its neighbours.
    engine::ui::Image* window = kit::Panel(world, "Window", &frame.contentSpacer->object(), {1200, 1400}, "UI.Window");
    kit::Place(window->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 1400});
    engine::Object* w = &window->object();
    kit::Text(world, "Title", w, {1000, 200}, heading, 120, kit::Look::Title, {0, 520});
    // A long refusal (a level file's field message) gets a smaller type to fit the window.
    kit::Text(world, "Body", w, {1000, 420}, text, text.size() > 90 ? 44.0f : 64.0f, kit::Look::OnPanel,
              {0, 190}, engine::ui::TextAnchor::MiddleCenter, true);

    // What else there is to play meanwhile, one tip at a time.
    engine::ui::Image* tipBox = kit::Panel(world, "Tips", w, {1000, 300}, "UI.Panel.Inset");
    kit::Place(tipBox->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {1000, 300});
    auto* tips = tipBox->object().AddComponent<presentation::AlternateActive>();
    tips->displayTime = ComingSoonScreen::TIP_SECONDS;
    for (const char* tip : ComingSoonScreen::TIPS) {
        engine::ui::Label* label = kit::Text(world, "Tip", &tipBox->object(), {920, 260}, tip, 52,
                                             kit::Look::OnPanel, {}, engine::ui::TextAnchor::MiddleCenter, true);
        tips->AddObject(&label->object());
    }

    // A minigame drawn by a token spin that is not built yet still ends the token's visit.
    GlobalState* g = GlobalState::instance;
    // This decides the button's caption alone. Leave asks GlobalState again when pressed, so the
    // two tests must stay alike for the caption to match where the button leads.
    bool continueWorkflow = g && g->IsMinigameTokenWorkflowActive();
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Wide";
    style.fontSize = 72;
    engine::ui::Button* back = kit::MakeButton(world, "Back", w, {760, 200},
                                               continueWorkflow ? "Continue" : "Main menu", style,
                                               [screen] { screen->Leave(); });
    kit::Place(*back, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -520}, {760, 200});
}

}  // namespace

void BuildComingSoonScene(engine::World& world) {
    BuildScreen(world, "Coming soon",
                ComingSoonScreen::DisplayName(app::ComingSoonTarget()) + "\nis still on the workbench.\nIt will roll in soon!");
}

void BuildRefusedLevelScene(engine::World& world, const std::string& sceneName, const std::string& reason) {
    // Records the refused level as the shared target too, the same value BuildComingSoonScene
    // reads for its text.
    app::ComingSoonTarget() = sceneName;
    BuildScreen(world, "Not loaded", ComingSoonScreen::DisplayName(sceneName) + "\ncould not be loaded:\n" + reason);
}

}  // namespace menus
