/*
 * Builds the surroundings of a board scene in steps: the setup becomes a level file, the level
 * builder makes the scene from it, and the level screen's bottom bar is then refitted and given a
 * banner. The pointers gathered in BoardSceneFrame are how the caller reaches the results, and
 * Connect hands some of them to the view. When the screen or its Go button is missing, the
 * controls that depend on it are not made and their pointers stay null.
 */
#include "daily/scenes/daily_scene_frame.h"

#include <utility>

#include "daily/scenes/board_view.h"
#include "daily/scenes/catalogue_links.h"
#include "daily/scenes/daily_banner.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/file/level_file.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"
#include "level/rules/play_mode.h"
#include "level/screen/level_ui.h"
#include "level/screen/run_controls.h"
#include "presentation/ui_kit.h"

namespace daily {

namespace kit = presentation::kit;
using engine::Object;

namespace {

// Canvas units of the 1440 x 2560 reference.
constexpr float MOVES_FONT = 64.0f;
constexpr float ADDED_FONT = 72.0f;
constexpr engine::Vec2 UNDO_SIZE{360.0f, 170.0f};
constexpr engine::Vec2 BANNER_SIZE{1240.0f, 190.0f};
// Where the banner sits when it is not the instruction: under the board, below the place
// the instruction takes.
constexpr float BANNER_Y = -560.0f;

// The bar's own controls in place of Go and stop: the moves text at its left, the notice of
// extra moves beside it, the undo button at its right.
void DressBottomBar(engine::World& world, BoardSceneFrame& frame, bool withUndoButton) {
    Object* go = frame.screen->goButton ? &frame.screen->goButton->object() : nullptr;
    // The bar is found as the parent of the Go button, so that button is hidden and not destroyed.
    Object* bar = go ? go->parent() : nullptr;
    if (!bar) return;
    go->SetActive(false);
    if (frame.screen->stopButton) frame.screen->stopButton->object().SetActive(false);

    frame.chancesLeft =
        kit::Text(world, "ChancesLeft", bar, {420, 200}, "", MOVES_FONT, kit::Look::OnDark, {},
                  engine::ui::TextAnchor::MiddleCenter, true);
    kit::Place(*frame.chancesLeft, {0, 0.5f}, {0, 0.5f}, {60, 0}, {420, 200});
    frame.chancesAdded =
        kit::Text(world, "ChancesAdded", bar, {220, 120}, "", ADDED_FONT, kit::Look::OnColor);
    // Starts where the moves text ends: 60 + 420 = 480 from the bar's left edge.
    kit::Place(*frame.chancesAdded, {0, 0.5f}, {0, 0.5f}, {480, 0}, {220, 120});
    frame.chancesAdded->object().SetActive(false);

    if (withUndoButton) {
        frame.undoButton = kit::MakeButton(world, "Undo", bar, UNDO_SIZE, "Undo",
                                           level::LevelButtonStyle("UI.Button.Wide", 64), {});
        kit::Place(*frame.undoButton, {1, 0.5f}, {1, 0.5f}, {-60, 0}, UNDO_SIZE);
        // Nothing can be undone yet; the peg-jump view switches the button on in AfterEvents once
        // its board allows an undo.
        frame.undoButton->SetInteractable(false);
    }
}

DailyBanner* BuildBanner(engine::World& world, level::LevelUI& screen) {
    engine::ui::Image* ribbon =
        kit::Panel(world, "Banner", &screen.canvas->object(), BANNER_SIZE, "UI.Banner");
    kit::Place(*ribbon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, BANNER_Y}, BANNER_SIZE);
    auto* banner = ribbon->object().AddComponent<DailyBanner>();
    banner->text = kit::Text(world, "Text", &ribbon->object(), {BANNER_SIZE.x - 120, 150}, "",
                             58.0f, kit::Look::OnColor);
    // Hidden until the first message, since Show is what activates the ribbon.
    ribbon->object().SetActive(false);
    return banner;
}

}  // namespace

BoardSceneFrame BuildBoardSceneFrame(engine::World& world, BoardSceneSetup setup) {
    engine::World::ConstructionScope scope(world);
    level::LevelFile file;
    file.scene = setup.scene;
    file.minimumAreaCenter = setup.areaCenter;
    file.minimumAreaSize = setup.areaSize;
    file.levelNum = setup.minigameNum;
    file.title = setup.title;
    // Asked before the mode is moved into the level state below; after that move setup.mode is
    // null and the answer would be lost.
    const bool daily = setup.mode && setup.mode->kind() == level::PlayMode::Kind::DailyPuzzle;

    BoardSceneFrame frame;
    frame.state = level::BuildLevelScene(world, file);
    frame.state->SetPlayMode(std::move(setup.mode));
    // Null when the level state's UI is of another type; the bar and the banner are then skipped.
    frame.screen = dynamic_cast<level::LevelUI*>(frame.state->levelUI);
    frame.board = world.CreateObject("Board");
    if (frame.screen) {
        DressBottomBar(world, frame, setup.withUndoButton);
        frame.banner = BuildBanner(world, *frame.screen);
    }
    // Placed on the level state's object, so the catalogue's services are withdrawn when that
    // object is destroyed.
    if (daily) frame.state->object().AddComponent<CatalogueLinks>();
    return frame;
}

// The undo button is not passed on, because BoardView has no field for it; a view that uses one
// gets it separately.
void BoardSceneFrame::Connect(BoardView& view) const {
    view.banner = banner;
    view.chancesLeft = chancesLeft;
    view.chancesAdded = chancesAdded;
}

// Two lines for 12 moves, "Moves:" above "12"; the minigame's text keeps both on one line.
std::string DailyMovesText(int moves) {
    return "Moves:\n" + std::to_string(moves);
}

std::string MinigameMovesText(int moves) {
    return "Moves: " + std::to_string(moves);
}

}  // namespace daily
