#include "minigames/coin_gutter/coin_gutter_scene.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/parts/part_factory.h"
#include "level/rules/level_state.h"
#include "level/screen/halted_object_selector.h"
#include "level/screen/level_ui.h"
#include "minigames/breakout/breakout_parts.h"
#include "minigames/coin_gutter/coin_gutter_go_button.h"
#include "minigames/coin_gutter/coin_gutter_rules.h"
#include "minigames/coin_gutter/mini_game_001_controller.h"
#include "minigames/coin_gutter/pegboard_ball.h"
#include "engine/anim/particle_system.h"
#include "engine/render/color.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_frame.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace minigames::coin_gutter {

using engine::Object;
using engine::Vec2;
namespace kit = presentation::kit;
namespace ui = engine::ui;
using R = CoinGutterRules;

namespace {

constexpr float SCALE = 2.6f;  // world units per board unit
constexpr Vec2 CENTRE{0.0f, 0.0f};
constexpr float HALF_WIDTH = 0.5f;     // board units, to the walls' centre lines
constexpr float BALL_START_Y = 0.62f;  // board units
constexpr float DIVIDER_X = 0.34f;     // the gutter lanes' inner walls
// The pegs by the walls leave a marble room to pass between them and the wall.
constexpr float SIDE_PEG_X = 0.39f;
constexpr float DIVIDER_TOP = -0.47f, DIVIDER_BOTTOM = -1.3f;

Vec2 W(Vec2 board) { return CENTRE + board * SCALE; }

// The pegs of a row stand where the coins of the rows above and below sit, so a marble that
// passes a coin meets a peg one row further down.
void BuildPegs(engine::World& world, Object* table) {
    for (int row = 0; row < 6; ++row) {
        float y = 0.438f - static_cast<float>(row) / 6.0f;
        bool even = row % 2 == 0;
        const float evenPegs[] = {-SIDE_PEG_X, -0.167f, 0.0f, 0.167f, SIDE_PEG_X};
        const float oddPegs[] = {-0.25f, -0.083f, 0.083f, 0.25f};
        if (even) {
            for (float x : evenPegs) level::parts::BuildPeg(world, table, W({x, y}));
        } else {
            for (float x : oddPegs) level::parts::BuildPeg(world, table, W({x, y}));
            // By the walls the odd rows' pegs sit half a row lower.
            for (float x : {-SIDE_PEG_X, SIDE_PEG_X}) level::parts::BuildPeg(world, table, W({x, y - 1.0f / 12.0f}));
        }
    }
    // A last staggered row over the foot spreads the marbles between the lanes and the missiles.
    for (float x : {-0.125f, 0.125f}) level::parts::BuildPeg(world, table, W({x, -0.52f}));
}

void BuildWalls(engine::World& world, Object* table) {
    const float top = 0.8f, bottom = DIVIDER_BOTTOM;
    for (float side : {-1.0f, 1.0f}) {
        level::parts::BuildPlank(world, table, W({side * HALF_WIDTH, top}), W({side * HALF_WIDTH, bottom}));
        level::parts::BuildPlank(world, table, W({side * DIVIDER_X, DIVIDER_TOP}), W({side * DIVIDER_X, DIVIDER_BOTTOM}));
    }
}

void BuildJewels(engine::World& world, MinigameFrame& frame) {
    const Vec2 at[] = {{0.0f, R::SlotPosition(12).y}, {-0.42f, 0.27f}, {0.42f, 0.27f}};
    for (Vec2 p : at) {
        level::Jewel* j = level::parts::BuildJewel(world, frame.table, W(p));
        frame.state->jewels.push_back(j->Ref<level::Jewel>());
    }
}

// The handle under the marble the finger slides it by (the level screen's halted-object
// selector), and the Go button that drops it.
void BuildControls(engine::World& world, MinigameFrame& frame, MiniGame001Controller* controller) {
    if (!frame.screen || !frame.screen->canvas) return;
    Object* canvas = &frame.screen->canvas->object();
    ui::RectTransform* handle = ui::CreateUiObject(world, "HaltedObjectSelector", canvas, {260, 260});
    ui::Image* picture = kit::Picture(world, "Handle", &handle->object(), {260, 260}, "Selector",
                                      themes::Theme::ATLAS_TRACK_OTHER);
    picture->SetRaycastTarget(true);
    auto* selector = handle->object().AddComponent<level::HaltedObjectSelector>();
    selector->selectorImage = picture;
    handle->object().SetActive(false);
    frame.screen->haltedObjectSelector = selector;

    Object* holder = world.CreateObject("CoinGutterGo");
    auto* go = holder->AddComponent<CoinGutterGoButton>();
    go->controller = controller;
    kit::ButtonStyle style = level::LevelButtonStyle("UI.Button.Go", 80.0f);
    ui::Button* button = kit::MakeButton(world, "Go", canvas, {420, 180}, "Go", style, [go] { go->Clicked(); });
    kit::Place(*button, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {420, 180});
    go->container = &button->object();
}

}  // namespace

MinigameFrame BuildCoinGutterScene(engine::World& world, const MinigameFrameOptions& given) {
    auto controller = std::make_shared<MiniGame001Controller>();
    controller->boardScale = SCALE;
    controller->boardCentre = CENTRE;
    MinigameFrameOptions options = given;
    options.miniGameNum = 1;
    options.title = "Coin Gutter";
    options.areaCenter = W({0.0f, -0.25f});
    options.areaSize = {HALF_WIDTH * 2.0f * SCALE + 0.3f, 2.2f * SCALE};
    options.controller = controller;
    return BuildMinigameFrame(world, options, [&](MinigameFrame& frame) {
        Object* table = frame.table;
        BuildWalls(world, table);
        BuildPegs(world, table);
        BuildJewels(world, frame);
        float range = (HALF_WIDTH - 0.06f) * SCALE;
        PegboardBall* ball = BuildPegboardBall(world, table, W({0.0f, BALL_START_Y}), CENTRE.x - range, CENTRE.x + range);
        frame.state->AddHaltedObject(ball);
        BuildControls(world, frame, controller.get());
        controller->coinPrefab = [](engine::World& w, Vec2 at) {
            engine::World::ConstructionScope scope(w);
            return &level::parts::BuildCoin(w, nullptr, at)->object();
        };
        // The big coin's payout: a burst of gold where it was, gone when it has flown.
        controller->coinBonusPrefab = [](engine::World& w, Vec2 at) {
            Object* o = w.CreateObject("CoinBonus");
            o->transform().SetPosition({at.x, at.y, 0.0f});
            auto* burst = AddBurst(*o, engine::render::Color::FromHex("#ffd54a"), 36, 2.4f, 0.07f, 0.15f, 0.4f, 40);
            burst->Play();
            burst->Invoke(1.5f, [o] { o->Destroy(); });
            return o;
        };
        controller->missilePrefab = [](engine::World& w, Vec2 at) {
            Object* o = breakout::parts::BuildMissile(w, nullptr, at);
            o->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // nose up, at the falling marble
            return o;
        };
    });
}

MinigameFrame BuildCoinGutterScene(engine::World& world) {
    return BuildCoinGutterScene(world, MinigameFrameOptions{});
}

}  // namespace minigames::coin_gutter
