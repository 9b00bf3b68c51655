/*
 * Assembles the maze chase by giving the controller a set of builder functions and passing it to
 * the common minigame frame. The controller later calls those builders for the maze and its
 * pieces. Walls, coins, jewels and the missile are placed in the maze's frame and turn with it,
 * while the marble stays a free body in the world. Tags and local positions set here are what the
 * marble's collision code reads.
 */
#include "minigames/maze_chase/maze_scene.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "level/rules/level_state.h"
#include "level/parts/part_factory.h"
#include "minigames/breakout/breakout_parts.h"
#include "minigames/hub/minigame_frame.h"
#include "minigames/hub/rolling_sound.h"
#include "minigames/maze_chase/maze.h"
#include "minigames/maze_chase/maze_layout.h"
#include "minigames/maze_chase/maze_physics_ball.h"
#include "minigames/maze_chase/mini_game_004_controller.h"
#include "minigames/maze_chase/minigame_004_tutorial.h"
#include "presentation/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "level/screen/level_ui.h"
#include "themes/theme.h"
#include "themes/themed_picture.h"

namespace minigames::maze_chase {

using engine::Object;
using engine::Vec2;
using themes::Theme;
namespace physics = engine::physics;
using L = MazeLayout;

namespace {

// The marble is 0.11 wide in a corridor of 0.15, which leaves 0.04 of play.
constexpr float BALL_RADIUS = 0.055f;
constexpr float BALL_GRAVITY_SCALE = 0.5f;
// Eight cells of 0.15 make 1.2, the distance from the centre to the inner face of the frame.
constexpr float HALF = L::MAZE_CELL_WIDTH * 8.0f;  // half the maze's width

// Puts an object made at a world point back at that point in the maze's own frame.
Object* InMaze(Object* o, Vec2 at) {
    // Pieces are also made while the maze is turned. Setting the local position and clearing the
    // local angle lines them up with the cells at whatever angle the maze has. A null object
    // passes through.
    if (o) {
        o->transform().SetLocalPosition({at.x, at.y, 0.0f});
        o->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    return o;
}

Object* BuildMaze(engine::World& world) {
    engine::World::ConstructionScope scope(world);
    Object* maze = world.CreateObject("Maze");
    auto* body = maze->AddComponent<physics::Rigidbody>();
    // A kinematic body is moved by its own code and not by gravity or hits, so the marble's weight
    // cannot turn the maze.
    body->SetBodyType(physics::BodyType::Kinematic);
    maze->AddComponent<Maze>()->body = body;
    const float t = 0.15f;
    struct Side {
        const char* tag;
        // The frame's centre line lies at 1.2 + 0.075 = 1.275, so its inner face meets the
        // outermost cells. The length of 2.7 covers the corners as well.
        Vec2 centre, size;
    };
    // The cells fill [-HALF, HALF] on both axes; the frame closes them in.
    const float c = HALF + t * 0.5f, length = 2.0f * HALF + 2.0f * t;
    const Side sides[4] = {
        {"Maze.Frame.Left", {-c, 0.0f}, {t, length}},
        {"Maze.Frame.Right", {c, 0.0f}, {t, length}},
        {"Maze.Frame.Top", {0.0f, c}, {length, t}},
        {"Maze.Frame.Bottom", {0.0f, -c}, {length, t}},
    };
    for (const Side& s : sides) {
        Object* o = world.CreateObject(s.tag, maze);
        // MazePhysicsBall compares these exact tags with its direction, so renaming one silences
        // that side.
        o->SetTag(s.tag);
        o->transform().SetLocalPosition({s.centre.x, s.centre.y, 0.0f});
        o->AddComponent<physics::BoxCollider>()->SetSize(s.size);
        // The longer axis tells a horizontal side from a vertical one and picks the picture. The
        // drawn thickness is 0.125, a little less than the collider's 0.15.
        Object* art = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER,
                                               s.size.x > s.size.y ? "Frame.Top" : "Frame.Side", {1, 1}, 3);
        art->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(
            engine::Vec2{s.size.x > s.size.y ? s.size.x : 0.125f, s.size.x > s.size.y ? 0.125f : s.size.y});
    }
    return maze;
}

Object* BuildCell(engine::World& world, Object* maze, Vec2 at) {
    engine::World::ConstructionScope scope(world);
    Object* o = world.CreateObject("MazeCell", maze);
    o->SetTag("Maze.Cell");
    // The cell's centre has to lie on the grid, because the marble's sound lookup computes the
    // cell back from this position.
    InMaze(o, at);
    // Full-width boxes meet edge to edge, so a run of wall cells leaves no gap.
    o->AddComponent<physics::BoxCollider>()->SetSize({L::MAZE_CELL_WIDTH, L::MAZE_CELL_WIDTH});
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_OTHER, "Frame.Corner", {1.2f, 1.2f}, 2);
    return o;
}

Object* BuildMarble(engine::World& world, Object* maze, Vec2 at) {
    engine::World::ConstructionScope scope(world);
    // No parent is given: as a child the marble would be carried round by the maze instead of
    // rolling in it.
    Object* o = world.CreateObject("MazeBall");
    o->SetTag("Ball");
    // This is a world point. It matches the intended place in the maze while the maze stands
    // upright, which is why the controller resets the maze before a new marble.
    o->transform().SetPosition({at.x, at.y, 0.0f});
    auto* body = o->AddComponent<physics::Rigidbody>();
    // Continuous collision keeps a fast marble from passing through a wall between two steps.
    body->SetBullet(true);
    body->SetGravityScale(BALL_GRAVITY_SCALE);
    body->SetLinearDamping(0.2f);
    auto* circle = o->AddComponent<physics::CircleCollider>();
    circle->SetRadius(BALL_RADIUS);
    circle->SetDensity(4.0f);
    circle->SetFriction(0.2f);
    circle->SetRestitution(0.2f);
    auto* ball = o->AddComponent<MazePhysicsBall>();
    // Needed to measure movement in the maze's frame; without it the directions would be the
    // world's and not match the sound table.
    ball->maze = maze;
    ball->rollingSoundEffect = o->AddComponent<RollingSound>();
    themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Ball.Yellow", {0.7f, 0.7f}, 30);
    return o;
}

// The hint: the pointing hand over the maze's foot and a line on what to do.
void BuildTutorial(engine::World& world, MinigameFrame& frame, MiniGame004Controller* controller) {
    auto* tutorial = world.CreateObject("Minigame004Tutorial")->AddComponent<Minigame004Tutorial>();
    tutorial->levelController = controller;
    Object* hint = world.CreateObject("TutorialPointer");
    hint->transform().SetPosition({0.35f, -1.75f, 0.0f});
    themes::AddThemedPicture(*hint, Theme::ATLAS_TRACK_OTHER, "Pointer", {1, 1}, 40);
    // Without a screen or canvas the text is left out and the pointer still appears.
    if (frame.screen && frame.screen->canvas) {
        namespace kit = presentation::kit;
        engine::ui::Label* text = kit::Text(world, "MazeHelper", &frame.screen->canvas->object(), {1200, 200},
                                            "Drag sideways to tilt the maze!", 64, kit::Look::Title);
        kit::Place(*text, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 360.0f}, {1200, 200});
        tutorial->helper = &text->object();
    }
    tutorial->pointer = hint;
}

}  // namespace

MinigameFrame BuildMazeScene(engine::World& world, const MinigameFrameOptions& given) {
    auto controller = std::make_shared<MiniGame004Controller>();
    // Works on a copy: the fields set below replace the caller's values, and the rest stay as
    // given.
    MinigameFrameOptions options = given;
    options.miniGameNum = 4;
    options.title = "Maze Chase";
    options.areaCenter = {0.0f, 0.0f};
    options.areaSize = {2.9f, 3.4f};
    options.controller = controller;
    // The callback captures locals by reference, so it has to run before this function returns.
    // The builders stored inside it capture nothing and can be called for as long as the
    // controller lives.
    return BuildMinigameFrame(world, options, [&](MinigameFrame& frame) {
        BuildTutorial(world, frame, controller.get());
        // The parent and position arguments are ignored; the maze stays at the origin, the centre
        // of the play area.
        controller->mazePrefab = [](engine::World& w, Object*, Vec2) { return BuildMaze(w); };
        controller->mazeCellPrefab = [](engine::World& w, Object* maze, Vec2 at) { return BuildCell(w, maze, at); };
        controller->coinPrefab = [](engine::World& w, Object* maze, Vec2 at) {
            engine::World::ConstructionScope scope(w);
            // The same coordinates serve twice: first to build the coin, then as its local place,
            // which corrects it if the maze is turned. With a null parent, as for the controller's
            // clock coin, local and world place are the same.
            return InMaze(&level::parts::BuildCoin(w, maze, at)->object(), at);
        };
        controller->jewelPrefab = [](engine::World& w, Object* maze, Vec2 at) {
            engine::World::ConstructionScope scope(w);
            Object* o = InMaze(&level::parts::BuildJewel(w, maze, at)->object(), at);
            // The scale is set on the jewel's root, so its children shrink with it.
            o->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
            return o;
        };
        controller->mazeBallPrefab = [](engine::World& w, Object* maze, Vec2 at) { return BuildMarble(w, maze, at); };
        controller->missilePrefab = [](engine::World& w, Object* maze, Vec2 at) {
            // The missile is a child of the maze, so the controller can steer it from cell to cell
            // in local coordinates while the maze turns.
            Object* o = InMaze(breakout::parts::BuildMissile(w, maze, at), at);
            o->transform().SetLocalScale({0.55f, 0.55f, 0.55f});
            return o;
        };
    });
}

MinigameFrame BuildMazeScene(engine::World& world) {
    return BuildMazeScene(world, MinigameFrameOptions{});
}

}  // namespace minigames::maze_chase
