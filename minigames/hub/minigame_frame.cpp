/*
 * Wraps the level scene builder so that a minigame runs inside an ordinary level scene. The
 * options become a level file, the built scene is switched to minigame mode and given the game's
 * controller, and then the backdrop, the table and the marbles label are added. The game's own
 * callback comes last, when the frame is filled in. The label is found again later by its object
 * name, so building and finding share one constant.
 */
#include "minigames/hub/minigame_frame.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "presentation/ui_kit.h"
#include "themes/scale_background_for_theme.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace minigames {

namespace {

constexpr const char* MARBLES_LABEL = "MarblesRemaining";

std::string SceneNameOf(int miniGameNum) {
    // Pads to three digits, so 7 becomes MiniGame.007; a longer number would be kept whole.
    std::string digits = std::to_string(miniGameNum);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return "MiniGame." + digits;
}

// The count sits on a pill under the header's left end, a marble picture before it.
engine::ui::Label* BuildMarblesLabel(engine::World& world, level::LevelUI& screen) {
    namespace kit = presentation::kit;
    engine::Object* bar = &screen.navBarContainer->object();
    engine::ui::Image* pill = kit::Panel(world, "MarblesPill", bar, {300, 120}, "UI.Counter");
    // Anchored at the bar's lower left corner with its own upper left as pivot, so it hangs 16
    // units below the bar.
    kit::Place(*pill, {0.0f, 0.0f}, {0.0f, 1.0f}, {30.0f, -16.0f}, {300, 120});
    engine::ui::Image* icon = kit::Picture(world, "Marble", &pill->object(), {90, 90}, "Ball.Yellow",
                                           themes::Theme::ATLAS_TRACK_COMPONENTS);
    kit::Place(*icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {18.0f, 0.0f}, {90, 90});
    engine::ui::Label* label = kit::Text(world, MARBLES_LABEL, &pill->object(), {170, 100},
                                         MarblesRemainingText(0), 64, kit::Look::OnDark,
                                         {55.0f, 0.0f});
    return label;
}

}  // namespace

std::string MarblesRemainingText(int remaining) {
    return "x " + std::to_string(remaining);
}

engine::ui::Label* FindMarblesLabel(engine::World& world) {
    // The name is looked up across the world, so no other object should be called the same.
    engine::Object* o = world.FindByName(MARBLES_LABEL);
    return o ? o->GetComponent<engine::ui::Label>() : nullptr;
}

MinigameFrame BuildMinigameFrame(engine::World& world, const MinigameFrameOptions& options,
                                 const std::function<void(MinigameFrame&)>& buildTable) {
    engine::World::ConstructionScope scope(world);
    level::LevelFile file;
    file.scene = SceneNameOf(options.miniGameNum);
    file.levelNum = options.miniGameNum;
    file.minimumAreaCenter = options.areaCenter;
    file.minimumAreaSize = options.areaSize;
    // A minigame has no runs that end by themselves and no piece bar.
    file.maxRunSeconds = 1.0e6f;
    file.createBottomNavBarSpace = false;
    file.associatedMenu = "Menu.Minigame";
    file.title = options.title;

    level::LevelSceneOptions sceneOptions;
    sceneOptions.withApplicationObject = options.withApplicationObject;
    sceneOptions.withScreen = options.withScreen;
    MinigameFrame frame;
    frame.state = level::BuildLevelScene(world, file, sceneOptions);
    frame.state->SetPlayMode(std::make_unique<level::MinigameMode>());
    frame.state->levelController = options.controller;
    // Stays null when there is no screen or the level's screen is of another type, and the steps
    // below check for that.
    frame.screen = dynamic_cast<level::LevelUI*>(frame.state->levelUI);

    // The minigames' own backdrop over the level tiles.
    engine::Object* backdrop = world.CreateObject("MinigameBackdrop");
    backdrop->transform().SetPosition({options.areaCenter.x, options.areaCenter.y, 0.0f});
    // One picture stretched over any window shape: the felt has no pattern to repeat.
    float cover = std::max(options.areaSize.x, options.areaSize.y) * 2.0f + 2.0f;
    // The picture is a square: the default area of 2.8 by 5 gives 5 * 2 + 2 = 12 units a side.
    engine::Object* felt = themes::AddThemedPicture(*backdrop, themes::Theme::ATLAS_TRACK_OTHER,
                                                    "Background.Minigame", {cover, cover}, -99);
    felt->AddComponent<themes::ScaleBackgroundForTheme>()->isMinigame = true;

    if (frame.screen && frame.screen->canvas) {
        if (engine::Object* bar = frame.screen->canvas->object().Find("BottomBar")) bar->SetActive(false);
    }
    frame.table = world.CreateObject("Table");
    // Without a screen numberOfBalls stays null, so code that writes the count has to check it.
    if (frame.screen && frame.screen->navBarContainer) {
        frame.numberOfBalls = BuildMarblesLabel(world, *frame.screen);
    }
    // An empty function is allowed and skipped. The construction scope is still open here, so
    // parts added by the callback wake with the rest.
    if (buildTable) buildTable(frame);
    return frame;
}

}  // namespace minigames
