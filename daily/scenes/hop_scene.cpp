/*
 * Assembles the peg-jump scenes object by object: the shared frame, the tray, the seats with their
 * child pictures, the cursor, and the view that runs them. Building only wires things up; the
 * rules come later, from the factory handed to the view, so nothing here may count on a board
 * existing. The daily puzzle and the minigame go through the same builder and differ in play mode,
 * factory and undo button. Pictures that depend on the state of play start switched off, and the
 * view and the seats show them when needed.
 */
#include "daily/scenes/hop_scene.h"

#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "app/scene_catalogue.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/scenes/daily_puzzle_source.h"
#include "daily/scenes/daily_scene_frame.h"
#include "daily/scenes/hop_ball.h"
#include "daily/scenes/hop_seat.h"
#include "daily/scenes/shrink_away.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "level/rules/play_mode.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace daily {

using engine::Object;
using themes::Theme;

namespace {

// Sorting orders on the board (the backdrop lies far below).
constexpr int ORDER_TRAY = 0;
constexpr int ORDER_SEAT = 1;
constexpr int ORDER_TARGET = 3;
constexpr int ORDER_COIN = 5;
// In front of coins and landing highlights, so a jumped marble stays visible while it leaves.
constexpr int ORDER_COLLECTED = 14;
constexpr int ORDER_CURSOR = 25;
constexpr int ORDER_POINTER = 30;
// The world area the camera keeps in view: the board, a margin, and room for the banner below.
constexpr engine::Vec2 AREA{1.9f, 2.9f};
// Lies below the board's centre, which puts the spare height under the seats.
constexpr engine::Vec2 AREA_CENTER{0.0f, -0.42f};

// Makes one seat with its children and stores in the seat the pointers it later switches on and
// off.
HopSeat* BuildSeat(engine::World& world, Object* board, BoardCell cell) {
    Object* o = world.CreateObject("Seat " + std::to_string(cell.row) + std::to_string(cell.col));
    o->SetParent(board, false);
    const engine::Vec2 at = HopSeat::Position(cell);
    o->transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto* seat = o->AddComponent<HopSeat>();
    seat->row = cell.row;
    seat->col = cell.col;
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Daily.Seat", {1, 1}, ORDER_SEAT);
    seat->seatTarget = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS,
                                                "Daily.Seat.Target", {1, 1}, ORDER_TARGET);
    seat->seatTarget->SetActive(false);
    seat->coin =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Coin", {1, 1}, ORDER_COIN);
    // The animation sits on the coin's own object, so the switch-off at its end is also what takes
    // the coin off the seat.
    seat->coinScaleToZero = seat->coin->AddComponent<ShrinkAway>();
    seat->coinScaleToZero->seconds = 0.25f;
    seat->coin->SetActive(false);

    // A second marble picture that only plays the leaving animation: HopSeat::MarbleCollected
    // hides the real marble at once and plays this one in its place.
    Object* collected = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball.Yellow",
                                                 {1, 1}, ORDER_COLLECTED);
    seat->ballCollectedAnimation = collected->AddComponent<ShrinkAway>();
    collected->SetActive(false);

    // The marble is an object of its own, so showing or hiding it leaves the seat's other pictures
    // alone.
    seat->marble = world.CreateObject("Marble");
    seat->marble->SetParent(o, false);
    Object* picture = themes::AddThemedPicture(*seat->marble, Theme::ATLAS_TRACK_COMPONENTS,
                                               "Ball.Yellow", {1, 1}, HopBall::ORDER_REST);
    seat->ball = seat->marble->AddComponent<HopBall>();
    seat->ball->seat = seat;
    seat->ball->spriteRenderer = picture->GetComponent<engine::render::SpriteRenderer>();
    seat->marble->SetActive(false);

    seat->pointer = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, "Pointer", {0.6f, 0.6f},
                                             ORDER_POINTER, {0.06f, -0.08f});
    seat->pointer->SetActive(false);
    return seat;
}

}  // namespace

HopBoardView* BuildHopScene(engine::World& world, const std::string& scene,
                            std::unique_ptr<level::PlayMode> mode,
                            HopBoardView::BoardFactory makeBoard, bool withUndoButton,
                            int minigameNum, const std::string& title) {
    engine::World::ConstructionScope scope(world);
    BoardSceneFrame frame = BuildBoardSceneFrame(
        world, {scene, std::move(mode), AREA, AREA_CENTER, withUndoButton, minigameNum, title});

    themes::AddThemedPicture(*frame.board, Theme::ATLAS_TRACK_COMPONENTS, "Daily.Tray", {1, 1},
                             ORDER_TRAY);
    auto* view = frame.board->AddComponent<HopBoardView>();
    view->makeBoard = std::move(makeBoard);
    for (int row = 0; row < HopBoard::SIZE; ++row) {
        for (int col = 0; col < HopBoard::SIZE; ++col) {
            // Row-major order, the same as the marble bits in DailyHopBoard: row 2, column 3 is
            // index 13.
            view->seats[static_cast<std::size_t>(HopBoard::SIZE * row + col)] =
                BuildSeat(world, frame.board, {row, col});
        }
    }
    view->cursorPicture = themes::AddThemedPicture(*frame.board, Theme::ATLAS_TRACK_OTHER,
                                                   "Selector", {0.5f, 0.5f}, ORDER_CURSOR);
    view->cursorPicture->SetActive(false);
    frame.Connect(*view);
    view->undoButton = frame.undoButton;
    // The frame has no undo button when none was asked for. The listener copies the view's
    // pointer, because the local variable is gone once the scene is built.
    if (frame.undoButton) frame.undoButton->onClick.AddListener([view] { view->UndoLastMove(); });
    return view;
}

std::unique_ptr<HopBoard> DailyHopBoard(engine::Runtime&) {
    const auto puzzle = DailyPuzzleSource::Current(HopBoard::DAILY_PUZZLE_TUTORIAL_FLAG_BIT);
    // The order matters: the puzzle must exist before its catalogue is asked, and the index must
    // be valid before its marbles are read below.
    if (!puzzle || !puzzle->catalogue->HopV1_IsValid(puzzle->index)) return nullptr;
    std::uint32_t marbles = 0;
    for (int k = 0; k < HopBoard::SIZE * HopBoard::SIZE; ++k) {
        if (puzzle->catalogue->HopV1_IsMarbleSet(puzzle->index, k / HopBoard::SIZE,
                                                 k % HopBoard::SIZE)) {
            // One bit per seat, 25 in all, so they fit the 32-bit mask. Seat 13 gives row 13 / 5 =
            // 2 and column 13 % 5 = 3, and sets bit 13.
            marbles |= 1u << k;
        }
    }
    return HopBoard::DailyPuzzle(marbles, puzzle->tutorialCompleted);
}

void BuildPegJumpMinigameScene(engine::World& world) {
    BuildHopScene(
        world, "MiniGame.006", std::make_unique<level::MinigameMode>(),
        [](engine::Runtime& runtime) {
            app::GlobalState* g = app::GlobalState::instance;
            // Read when the factory runs, not when the scene is built. Without a global state the
            // tutorial counts as not seen.
            bool seen = g && g->GetPersistentState().GetFlag(109, HopBoard::MINIGAME_006_TUTORIAL_FLAG_BIT);
            return HopBoard::Minigame(runtime.random(), seen);
        },
        false, 6, "Peg Jump");
}

void BuildDailyHopScene(engine::World& world) {
    BuildHopScene(world, app::scenes::PEG_JUMP_DAILY_PUZZLE,
                  std::make_unique<level::DailyPuzzleMode>(), DailyHopBoard, true);
}

}  // namespace daily
