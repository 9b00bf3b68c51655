/*
 * Builds the playable scenes around a StackerGridView. One shared builder lays out the board, its
 * cell tiles and a hidden cursor picture, then hands the view two callables: one makes the grid,
 * the other makes the object of an item. The minigame and the daily puzzle differ in the scene
 * name, the play mode, the grid factory and the number and title passed on. The daily factory
 * reads its item kinds from the catalogue entry that DailyPuzzleSource reports, and yields null
 * when there is no such entry or it is not valid.
 */
#include "daily/scenes/stacker_scene.h"

#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "app/scene_catalogue.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/scenes/daily_puzzle_source.h"
#include "daily/scenes/daily_scene_frame.h"
#include "daily/scenes/shrink_away.h"
#include "daily/scenes/stacker_item.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "level/rules/play_mode.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace daily {

using engine::Object;
using themes::Theme;

namespace {

constexpr int ORDER_CELL = 0;
// The orders rise from the cells through an item's selector to the cursor, so the cursor stays
// visible over a selected item.
constexpr int ORDER_SELECTOR = 8;
constexpr int ORDER_CURSOR = 25;
// The grid's 0.9 x 1.44, a margin, and room for the banner below.
constexpr engine::Vec2 AREA{1.45f, 2.6f};
// With a height of 2.6 this centre makes the area run from y = -1.72 to y = 0.88.
constexpr engine::Vec2 AREA_CENTER{0.0f, -0.42f};
// Item pictures a little smaller than a cell, so neighbours do not touch.
constexpr float ITEM_SCALE = 0.85f;

const char* SpriteOf(int kind) {
    switch (kind) {
        case StackerGrid::ITEM_RED_MARBLE:
            return "Ball.Red";
        case StackerGrid::ITEM_BLUE_MARBLE:
            return "Ball.Blue";
        case StackerGrid::ITEM_GREEN_MARBLE:
            return "Ball.Green";
        case StackerGrid::ITEM_COIN:
            return "Coin";
        case StackerGrid::ITEM_JEWEL:
            return "Jewel.1";
        case StackerGrid::ITEM_MISSILE:
            return "Daily.Missile";
        default:
            return "Ball.Yellow";  // any other kind shows as the yellow marble
    }
}

// The item's picture and its selector are separate objects, so the ShrinkAway added to the picture
// is not on the selector.
StackerItem* MakeItem(engine::World& world, Object* board, int kind) {
    Object* o = world.CreateObject("Item");
    o->SetParent(board, false);
    auto* item = o->AddComponent<StackerItem>();
    item->itemId = kind;
    const float scale = kind == StackerGrid::ITEM_COIN ? 1.0f : ITEM_SCALE;
    Object* picture = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, SpriteOf(kind),
                                               {scale, scale}, StackerItem::ORDER_REST);
    item->spriteRenderer = picture->GetComponent<engine::render::SpriteRenderer>();
    item->shrink = picture->AddComponent<ShrinkAway>();
    item->shrink->seconds = 0.3f;
    item->selectorSprite = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, "Selector",
                                                    {0.4f, 0.4f}, ORDER_SELECTOR);
    // The selector is made with the item but inactive, so a new item appears unselected.
    item->selectorSprite->SetActive(false);
    return item;
}

}  // namespace

StackerGridView* BuildStackerScene(engine::World& world, const std::string& scene,
                                   std::unique_ptr<level::PlayMode> mode,
                                   StackerGridView::GridFactory makeGrid, int minigameNum,
                                   const std::string& title) {
    // The scope lives until the function returns, so it also covers the view fields that are set
    // after AddComponent.
    engine::World::ConstructionScope scope(world);
    BoardSceneFrame frame = BuildBoardSceneFrame(
        world, {scene, std::move(mode), AREA, AREA_CENTER, false, minigameNum, title});

    Object* board = frame.board;
    for (int row = 0; row < StackerGridView::GRID_ROWS; ++row) {
        for (int col = 0; col < StackerGridView::GRID_COLS; ++col) {
            // The view's own mapping places the tiles, so they follow when the cell layout changes
            // there.
            const engine::Vec2 at = StackerGridView::GetCellPosition({row, col});
            themes::AddThemedPicture(*board, Theme::ATLAS_TRACK_COMPONENTS, "Daily.Cell", {1, 1},
                                     ORDER_CELL, at);
        }
    }
    auto* view = board->AddComponent<StackerGridView>();
    view->makeGrid = std::move(makeGrid);
    // The callable keeps a reference to the world and a raw pointer to the board, so both must
    // outlive every call to it.
    view->makeItem = [&world, board](int kind) { return MakeItem(world, board, kind); };
    view->cursorPicture = themes::AddThemedPicture(*board, Theme::ATLAS_TRACK_OTHER, "Selector",
                                                   {0.42f, 0.42f}, ORDER_CURSOR);
    view->cursorPicture->SetActive(false);
    // Connecting comes last, when the view already has its factories and cursor picture.
    frame.Connect(*view);
    return view;
}

// The runtime goes unused because the layout comes from the catalogue; the parameter is there so
// the function can serve as a GridFactory.
std::unique_ptr<StackerGrid> DailyStackerGrid(engine::Runtime&) {
    const auto puzzle = DailyPuzzleSource::Current(StackerGrid::DAILY_PUZZLE_002_TUTORIAL_FLAG_BIT);
    // Validity is checked before any item is read, so the loop below only asks for items of an
    // entry the catalogue accepts.
    if (!puzzle || !puzzle->catalogue->StacksV1_IsValid(puzzle->index)) return nullptr;
    std::vector<int> kinds;
    for (int k = 0; k < StackerGrid::DAILY_SIZE * StackerGrid::DAILY_SIZE; ++k) {
        // One running index covers the square with the last argument changing fastest: k =
        // DAILY_SIZE + 1 reads the pair (1, 1).
        kinds.push_back(puzzle->catalogue->StacksV1_GetItem(
            puzzle->index, k / StackerGrid::DAILY_SIZE, k % StackerGrid::DAILY_SIZE));
    }
    return StackerGrid::DailyPuzzle(StackerGridView::GRID_ROWS, StackerGridView::GRID_COLS, kinds,
                                    puzzle->catalogue->StacksV1_GetMovesAllowed(puzzle->index),
                                    puzzle->tutorialCompleted);
}

void BuildStackerMinigameScene(engine::World& world) {
    BuildStackerScene(
        world, "MiniGame.007", std::make_unique<level::MinigameMode>(),
        [](engine::Runtime& runtime) {
            app::GlobalState* g = app::GlobalState::instance;
            // The flag is read when the grid is made, not when the scene is built. Without an
            // application object the tutorial counts as not seen.
            bool seen = g && g->GetPersistentState().GetFlag(109, StackerGrid::MINIGAME_007_TUTORIAL_FLAG_BIT);
            return StackerGrid::Minigame(StackerGridView::GRID_ROWS, StackerGridView::GRID_COLS,
                                         runtime.random(), seen);
        },
        7, "Stacker");
}

void BuildDailyStackerScene(engine::World& world) {
    BuildStackerScene(world, app::scenes::STACKER_DAILY_PUZZLE,
                      std::make_unique<level::DailyPuzzleMode>(), DailyStackerGrid);
}

}  // namespace daily
