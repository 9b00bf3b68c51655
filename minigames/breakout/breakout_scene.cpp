/*
 * Assembles the breakout table by filling in the options of a minigame frame and passing
 * BuildMinigameFrame a callback that populates it. The controller is made first because the
 * options, the drop button and the callback all share it. The callback builds the walls, the
 * paddle and the parked jewels, then hands the controller lambdas with which it makes bricks,
 * coins, marbles, missiles and carriers during play. Those lambdas keep the raw table pointer, so
 * the table must still exist whenever one is called.
 */
#include "minigames/breakout/breakout_scene.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "level/parts/extra_run.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/jewel.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "level/parts/part_factory.h"
#include "minigames/breakout/breakout_parts.h"
#include "minigames/breakout/breakout_tuning.h"
#include "minigames/breakout/mini_game_003_controller.h"
#include "minigames/breakout/minigame_003_drop_button.h"
#include "minigames/hub/minigame_frame.h"
#include "presentation/ui_kit.h"

namespace minigames::breakout {

using engine::Object;
using engine::Vec2;
namespace t = tuning;

namespace {

// Twice this many jewels are built, 6 here. PlaceJewels takes them from the list two at a time, so
// neighbours in the list share a cell, one on each side.
constexpr int JEWEL_PAIRS = 3;

void BuildDropButton(engine::World& world, MinigameFrame& frame,
                     const std::shared_ptr<MiniGame003Controller>& controller) {
    // The component lives on its own holder, not on the button, so switching the button off leaves
    // the holder active.
    Object* holder = world.CreateObject("DropButton");
    auto* drop = holder->AddComponent<Minigame003DropButton>();
    drop->controller = controller;
    // Without a canvas no button is made and container stays null; ShowButton tolerates that, and
    // the launch key still works.
    if (!frame.screen || !frame.screen->canvas) return;
    presentation::kit::ButtonStyle style = level::LevelButtonStyle("UI.Button.Go", 80.0f);
    style.icon = "UI.Icon.Play";
    style.textInset = {150, 30};
    style.iconOffset = {-170, 0};
    style.iconSize = 100;
    engine::ui::Button* button = presentation::kit::MakeButton(
        world, "Drop", &frame.screen->canvas->object(), {560, 200}, "Drop", style, [drop] { drop->Clicked(); });
    presentation::kit::Place(*button, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f}, {560, 200});
    drop->container = &button->object();
}

}  // namespace

MinigameFrame BuildBreakoutScene(engine::World& world, const MinigameFrameOptions& given) {
    auto controller = std::make_shared<MiniGame003Controller>();
    // The caller's options are copied; the fields set below override whatever was given, and the
    // rest pass through.
    MinigameFrameOptions options = given;
    options.miniGameNum = 3;
    options.title = "Breakout";
    options.areaCenter = {0.0f, -0.2f};
    options.areaSize = {3.3f, 4.6f};
    options.controller = controller;
    return BuildMinigameFrame(world, options, [&](MinigameFrame& frame) {
        Object* table = frame.table;
        parts::BuildWalls(world, table);
        parts::BuildPaddle(world, table);
        for (int i = 0; i < 2 * JEWEL_PAIRS; ++i) {
            // Parked in a row far outside the table, x from -10 to -15, until PlaceJewels moves
            // them into cells.
            level::Jewel* jewel = level::parts::BuildJewel(world, table, {-10.0f - i, 10.0f});
            frame.state->jewels.push_back(jewel->Ref<level::Jewel>());
        }
        controller->coinScale = t::COIN_SCALE;
        controller->brickPrefab = [table](engine::World& w, Vec2 at) { return parts::BuildBrick(w, table, at); };
        controller->coinPrefab = [table](engine::World& w, Vec2 at) {
            engine::World::ConstructionScope scope(w);
            return &level::parts::BuildCoin(w, table, at)->object();
        };
        controller->breakoutBallPrefab = [table](engine::World& w, Vec2 at) {
            return parts::BuildBreakoutBall(w, table, at);
        };
        controller->missilePrefab = [table](engine::World& w, Vec2 at) { return parts::BuildMissile(w, table, at); };
        controller->blocksMissileContainerPrefab = [table](engine::World& w, float offset) {
            return parts::BuildCarrier(w, table, offset);
        };
        BuildDropButton(world, frame, controller);
    });
}

MinigameFrame BuildBreakoutScene(engine::World& world) {
    return BuildBreakoutScene(world, MinigameFrameOptions{});
}

}  // namespace minigames::breakout
