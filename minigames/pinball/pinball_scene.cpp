/*
 * Assembles the pinball minigame by filling in the frame options and handing the frame builder a
 * callback that puts the parts on its table. One controller ties the scene together: the options
 * share its ownership, while flippers, plunger, cards, marbles and tutorial get a plain pointer to
 * it. In return the controller receives factories for marbles and coins, which create their
 * objects under the same table when called.
 */
#include "minigames/pinball/pinball_scene.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "level/parts/part_factory.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/pinball/minigame_008_tutorial.h"
#include "minigames/pinball/pinball_parts.h"
#include "minigames/pinball/pinball_tuning.h"
#include "presentation/ui_kit.h"

namespace minigames::pinball {

using engine::Object;
using engine::Vec2;
namespace kit = presentation::kit;

namespace {

void BuildTutorial(engine::World& world, MinigameFrame& frame, MiniGame008Controller* controller) {
    auto* tutorial = world.CreateObject("Minigame008Tutorial")->AddComponent<Minigame008Tutorial>();
    tutorial->levelController = controller;
    // By now the tutorial exists and knows its controller, so without a screen or canvas only its
    // two helper texts stay unassigned.
    if (!frame.screen || !frame.screen->canvas) return;
    Object* root = &frame.screen->canvas->object();
    engine::ui::Label* shooter = kit::Text(world, "ShooterHelper", root, {900, 200},
                                           "Pull the plunger down and let go!", 64, kit::Look::Title, {}, 
                                           engine::ui::TextAnchor::MiddleCenter, true);
    kit::Place(*shooter, {0.5f, 0.0f}, {0.5f, 0.0f}, {-120.0f, 600.0f}, {900, 200});
    engine::ui::Label* paddles = kit::Text(world, "PaddlesHelper", root, {1200, 200},
                                           "Tap the left or right half to flip!", 64, kit::Look::Title, {},
                                           engine::ui::TextAnchor::MiddleCenter, true);
    kit::Place(*paddles, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 600.0f}, {1200, 200});
    tutorial->shooterHelper = &shooter->object();
    tutorial->paddlesHelper = &paddles->object();
}

}  // namespace

MinigameFrame BuildPinballScene(engine::World& world, const MinigameFrameOptions& given) {
    auto controller = std::make_shared<MiniGame008Controller>();
    // The caller's options are const, so a copy is changed: number, title, area and controller are
    // overwritten whatever was given, and the other fields pass through.
    MinigameFrameOptions options = given;
    options.miniGameNum = 8;
    options.title = "Pinball";
    options.areaCenter = {0.0f, 0.35f};
    // Around the centre this spans x -1.6 to 1.6 and y -2.95 to 3.65, which takes in the outer
    // walls at -1.5 and 1.55 and the arc's top at 2.4 + 1.2 = 3.6.
    options.areaSize = {3.2f, 6.6f};
    options.controller = controller;
    // The factories below are stored inside the controller, so they capture this plain pointer; a
    // captured shared_ptr would make the controller own itself and never be freed.
    MiniGame008Controller* c = controller.get();
    return BuildMinigameFrame(world, options, [&](MinigameFrame& frame) {
        Object* table = frame.table;
        parts::BuildFrame(world, table);
        parts::BuildFlipper(world, table, true, c);
        parts::BuildFlipper(world, table, false, c);
        parts::BuildPlunger(world, table, c);
        for (Vec2 at : {Vec2{-0.6f, 1.75f}, Vec2{0.35f, 1.95f}, Vec2{-0.15f, 1.05f}}) parts::BuildDrum(world, table, at);
        parts::BuildBumper(world, table, {-1.05f, -0.85f});
        parts::BuildBumper(world, table, {0.75f, -0.85f});
        parts::BuildBrick(world, table, {-1.42f, 0.45f}, true);
        parts::BuildBrick(world, table, {1.12f, 0.55f}, false);
        // Cards 0, 1 and 2 stand at x -0.8, -0.25 and 0.3.
        for (int i = 0; i < 3; ++i) parts::BuildCard(world, table, {-0.8f + 0.55f * static_cast<float>(i), 0.3f}, i, c);
        // Covers x -1.1 to 0.9 and y 0.8 to 2.4, so all three drums stand inside it; whoever moves
        // a drum should check this box too.
        parts::BuildUnsleepableArea(world, table, {-0.1f, 1.6f}, {2.0f, 1.6f});
        for (Vec2 at : {Vec2{-1.05f, 2.5f}, Vec2{0.85f, 2.55f}}) {
            frame.state->jewels.push_back(level::parts::BuildJewel(world, table, at)->Ref<level::Jewel>());
        }
        controller->chromePinballPrefab = [table, c](engine::World& w, Vec2 at) {
            return parts::BuildPinball(w, table, at, "Ball.Chrome", c);
        };
        controller->yellowPinballPrefab = [table, c](engine::World& w, Vec2 at) {
            return parts::BuildPinball(w, table, at, "Ball.Yellow", c);
        };
        controller->redPinballPrefab = [table, c](engine::World& w, Vec2 at) {
            return parts::BuildPinball(w, table, at, "Ball.Red", c);
        };
        controller->coinPrefab = [table](engine::World& w, Vec2 at) {
            engine::World::ConstructionScope scope(w);
            return &level::parts::BuildCoin(w, table, at)->object();
        };
        BuildTutorial(world, frame, c);
    });
}

MinigameFrame BuildPinballScene(engine::World& world) {
    return BuildPinballScene(world, MinigameFrameOptions{});
}

}  // namespace minigames::pinball
