/*
 * Assembles the playfield of minigame 2 inside the shared minigame frame and ties its pieces to
 * one controller. BuildMarbleStrikeScene fills in the frame options and hands BuildMinigameFrame a
 * callback, which puts walls, jewels, carriers, aim arrow and striker arm on the table and then
 * the sliders on the screen's canvas. Marbles, field coins and missiles are not built along with
 * the scene: the controller receives templates for them and calls these during play. Slider
 * movements travel back to the controller through listeners and the slider components.
 */
#include "minigames/marble_strike/marble_strike_scene.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/parts/part_factory.h"
#include "level/parts/tuning.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "minigames/breakout/breakout_parts.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/marble_strike/marble_strike_sliders.h"
#include "minigames/marble_strike/mini_game_002_controller.h"
#include "minigames/marble_strike/minigame_002_tutorial.h"
#include "minigames/marble_strike/missile_carrier_track.h"
#include "minigames/marble_strike/strike_ball.h"
#include "minigames/marble_strike/striker.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace minigames::marble_strike {

using engine::Object;
using engine::Vec2;
using themes::Theme;
namespace kit = presentation::kit;
namespace ui = engine::ui;
namespace physics = engine::physics;
namespace t = level::tuning;

namespace {

// Inner edges of the field, centred on x = 0. The walls stand outside them, so the free area is
// 2.6 wide and 4.1 high.
constexpr float HALF_WIDTH = 1.3f, TOP = 3.1f, BOTTOM = -1.0f;
constexpr float MAX_ANGLE = 60.0f;  // degrees either side of straight up
constexpr float MAX_FORCE = 0.5f;   // impulse of a full-strength strike

void BuildWalls(engine::World& world, Object* table) {
    // The side walls run one thickness past the field at each end, 4.1 + 0.3 = 4.4, so they
    // overlap the top and bottom walls and close the corners.
    const float th = 0.15f, len = TOP - BOTTOM + 2.0f * th;
    struct Side {
        const char* tag;
        // Centres lie half a thickness outside the field, which puts a wall's inner face on the
        // field's edge: the left one is centred at -1.3 - 0.075 = -1.375.
        Vec2 centre, size;
    } sides[] = {{"Frame.Left", {-HALF_WIDTH - th * 0.5f, (TOP + BOTTOM) * 0.5f}, {th, len}},
                 {"Frame.Right", {HALF_WIDTH + th * 0.5f, (TOP + BOTTOM) * 0.5f}, {th, len}},
                 {"Frame.Top", {0.0f, TOP + th * 0.5f}, {2.0f * HALF_WIDTH + 2.0f * th, th}},
                 {"Frame.Bottom", {0.0f, BOTTOM - th * 0.5f}, {2.0f * HALF_WIDTH + 2.0f * th, th}}};
    for (const Side& s : sides) {
        Object* o = world.CreateObject(s.tag, table);
        o->SetTag(s.tag);
        o->transform().SetPosition({s.centre.x, s.centre.y, 0.0f});
        o->AddComponent<physics::BoxCollider>()->SetSize(s.size);
        // The longer side tells the direction: the top wall is 2.9 by 0.15 and runs across, the
        // left one is 0.15 by 4.4 and does not.
        bool across = s.size.x > s.size.y;
        Object* art = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, across ? "Frame.Top" : "Frame.Side", {1, 1}, 3);
        // Tiling repeats the picture along the wall instead of stretching it. The drawn thickness
        // of 0.125 is a little less than the collider's 0.15.
        art->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(
            Vec2{across ? s.size.x : 0.125f, across ? 0.125f : s.size.y});
    }
}

// The marble, sliding on the table with no gravity: its damping decides how far a strike
// carries it.
Object* BuildStrikeBall(engine::World& world, Vec2 at) {
    // The scope lives until the function returns, so it spans the components and the links between
    // them as well as the new object.
    engine::World::ConstructionScope scope(world);
    Object* o = world.CreateObject("StrikeBall");
    o->SetTag("Ball");
    o->transform().SetPosition({at.x, at.y, 0.0f});
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetGravityScale(0.0f);
    body->SetLinearDamping(1.1f);
    body->SetAngularDamping(1.0f);
    // Asks the physics for continuous collision checks, which keep a small fast body from jumping
    // past others between two steps.
    body->SetBullet(true);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(t::BALL_RADIUS);
    circle->SetDensity(4.0f);
    circle->SetFriction(0.2f);
    circle->SetRestitution(0.6f);
    auto* ball = o->AddComponent<StrikeBall>();
    // The components are linked by hand. The marble's levelController is not set here; the
    // controller's NewBall does that after calling the template.
    ball->body = body;
    o->AddComponent<StrikeBallPhysics>()->strikeBall = ball;
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball.Red", {1, 1}, 30);
    return o;
}

// Builds a themed slider and its caption at the same height y. The slider, centred at 60 and 1000
// wide, starts at -440; the caption, centred at -620 and 300 wide, ends at -470, which leaves a
// gap of 30.
ui::Slider* BuildSlider(engine::World& world, Object* canvas, const std::string& name, float y, float minValue,
                        float maxValue, float value, const std::string& caption) {
    ui::SliderParts parts = ui::CreateSlider(world, name, canvas, {1000, 112}, minValue, maxValue, value);
    kit::Place(*parts.slider, {0.5f, 0.0f}, {0.5f, 0.5f}, {60.0f, y}, {1000, 112});
    for (auto [image, sprite] : {std::pair{parts.background, "UI.Slider.Track"}, std::pair{parts.fill, "UI.Slider.Fill"}}) {
        // White leaves the theme's sprite untinted.
        image->SetColor(engine::render::Color::White());
        image->SetSlicedBySprite();
        kit::Themed(*image, Theme::ATLAS_UI, sprite);
    }
    parts.handle->SetColor(engine::render::Color::White());
    kit::Themed(*parts.handle, Theme::ATLAS_UI, "UI.Slider.Handle");
    // The handle keeps its sprite's proportions, while the track and fill are sliced so that they
    // can stretch.
    parts.handle->SetPreserveAspect(true);
    ui::Label* label = kit::Text(world, name + "Caption", canvas, {300, 100}, caption, 56, kit::Look::Title);
    kit::Place(*label, {0.5f, 0.0f}, {0.5f, 0.5f}, {-620.0f, y}, {300, 100});
    return parts.slider;
}

void BuildControls(engine::World& world, MinigameFrame& frame, MiniGame002Controller* controller) {
    Object* holder = world.CreateObject("MarbleStrikeControls");
    auto* tutorial = holder->AddComponent<Minigame002Tutorial>();
    tutorial->levelController = controller;
    // Without a canvas there is a tutorial but no sliders. The controller's slider pointers then
    // stay null, ControlsShown answers false and Strike does nothing.
    if (!frame.screen || !frame.screen->canvas) return;
    Object* canvas = &frame.screen->canvas->object();
    // Starts at 0, straight up, which agrees with the controller's initial angle, so no change has
    // to be sent to bring the two in line.
    ui::Slider* direction = BuildSlider(world, canvas, "DirectionSlider", 330.0f, -MAX_ANGLE, MAX_ANGLE, 0.0f, "Aim");
    auto* d = direction->object().AddComponent<MarbleStrikeDirectionSlider>();
    d->slider = direction;
    d->levelController = controller;
    d->text = kit::Text(world, "DirectionValue", &direction->object(), {200, 90}, "0", 52, kit::Look::Title, {0, 90});
    // The captured component sits on the slider's own object, so the listener is tied to something
    // that belongs to the same object as the event it serves.
    direction->onValueChanged.AddListener([d](float v) { d->ValueChanged(v); });
    controller->SetDirectionSlider(direction);

    // The value is a share of full strength, not an impulse; maxForce holds the scale. Half a pull
    // gives 0.5 * 0.5 = 0.25.
    ui::Slider* force = BuildSlider(world, canvas, "ForceSlider", 140.0f, 0.0f, 1.0f, 0.0f, "Power");
    auto* f = force->object().AddComponent<MarbleStrikeForceSlider>();
    f->slider = force;
    f->maxForce = MAX_FORCE;
    f->levelController = controller;
    force->onValueChanged.AddListener([f](float v) { f->ValueChanged(v); });
    // The controller needs both: the slider to charge it from the keyboard, and the component to
    // call Release when the key is let go.
    controller->SetForceSlider(force, f);

    // The hints: a hand on each slider.
    for (auto [pointer, slider] : {std::pair{&tutorial->horizontalPointer, direction}, std::pair{&tutorial->verticalPointer, force}}) {
        // The loop carries the address of each tutorial member, so the hand made here can be
        // stored in the right one.
        ui::Image* hand = kit::Picture(world, "TutorialPointer", &slider->object(), {160, 160}, "Pointer",
                                       Theme::ATLAS_TRACK_OTHER);
        hand->rectTransform().SetAnchoredPosition({120.0f, -60.0f});
        // Both hands begin hidden; the tutorial's Start decides whether the first one appears.
        hand->object().SetActive(false);
        *pointer = &hand->object();
    }
}

}  // namespace

MinigameFrame BuildMarbleStrikeScene(engine::World& world, const MinigameFrameOptions& given) {
    // The striker, sliders and tutorial get only the raw pointer, so the controller has to outlive
    // them.
    auto controller = std::make_shared<MiniGame002Controller>();
    // Works on a copy: the caller's number, title, area and controller are replaced, and the other
    // options pass through.
    MinigameFrameOptions options = given;
    options.miniGameNum = 2;
    options.title = "Marble Strike";
    options.areaCenter = {0.0f, 0.55f};
    // The width is 2.6 + 0.4 = 3.0, so 0.2 is left on each side for walls 0.15 thick. The height
    // of 5.6 about 0.55 reaches from -2.25 to 3.35 and takes in the walls, which end at -1.15 and
    // 3.25.
    options.areaSize = {2.0f * HALF_WIDTH + 0.4f, 5.6f};
    options.controller = controller;
    // The callback captures locals by reference, so it relies on being run before
    // BuildMinigameFrame returns.
    return BuildMinigameFrame(world, options, [&](MinigameFrame& frame) {
        Object* table = frame.table;
        BuildWalls(world, table);
        for (int k = 0; k < 6; ++k) {
            // Jewels wait at y = 4, above the top wall, until ResetJewels places them. Their order
            // in the list matters: entries 0 and 1 form the first mirrored pair, 2 and 3 the
            // second.
            level::Jewel* j = level::parts::BuildJewel(world, table, {0.0f, 4.0f});
            frame.state->jewels.push_back(j->Ref<level::Jewel>());
        }
        for (int k = 0; k < 2; ++k) {
            Object* carrier = world.CreateObject(k == 0 ? "Carrier1" : "Carrier2", table);
            auto* track = carrier->AddComponent<MissileCarrierTrack>();
            track->offset = k == 0 ? 0.0f : 0.5f;
            // The index is what MISSILE_CARRIER refers to: Carrier1 bears missile slots 0 and 2,
            // Carrier2 bears slot 1.
            controller->carriers[static_cast<std::size_t>(k)] = track;
        }
        // The aim: an arrow standing on the marble, turned about it.
        Object* guide = world.CreateObject("StrikeGuide", table);
        // Only y follows the controller's start position; x is a plain 0 that has to agree with
        // the start position's x.
        guide->transform().SetPosition({0.0f, controller->strikeBallStartPosition.y, 0.0f});
        Object* arrow = themes::AddThemedPicture(*guide, Theme::ATLAS_TRACK_OTHER, "Arrow", {1, 1}, 25);
        // The offset is on the child, so turning the guide swings the arrow round the marble on a
        // radius of 0.35 instead of spinning it in place.
        arrow->transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
        // A quarter turn stands the picture upright. StrikeAngleChanged turns the parent guide and
        // leaves this rotation alone.
        arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        controller->strikeGuide = guide;
        // The arm under the marble, its top edge just below it.
        Object* arm = world.CreateObject("Striker", table);
        auto* striker = arm->AddComponent<Striker>();
        striker->controller = controller.get();
        // The resting marble's centre less its radius is its lowest point; a further 0.02 keeps
        // the arm clear of it.
        float top = controller->strikeBallStartPosition.y - level::tuning::BALL_RADIUS - 0.02f;
        striker->striker = themes::AddThemedPicture(*arm, Theme::ATLAS_TRACK_COMPONENTS, "Striker", {1, 1}, 28);
        striker->striker->transform().SetLocalPosition({0.0f, top, 0.0f});
        BuildControls(world, frame, controller.get());
        // The templates capture nothing and take the world as an argument, so they stay usable
        // after this function has returned.
        controller->strikeBallPrefab = [](engine::World& w, Vec2 at) { return BuildStrikeBall(w, at); };
        controller->coinPrefab = [](engine::World& w, Vec2 at) {
            engine::World::ConstructionScope scope(w);
            return &level::parts::BuildCoin(w, nullptr, at)->object();
        };
        controller->missilePrefab = [](engine::World& w, Vec2 at) { return breakout::parts::BuildMissile(w, nullptr, at); };
    });
}

// Default options are enough here, because the overload above sets the fields this minigame
// depends on.
MinigameFrame BuildMarbleStrikeScene(engine::World& world) {
    return BuildMarbleStrikeScene(world, MinigameFrameOptions{});
}

}  // namespace minigames::marble_strike
