/*
 * Gives the physics demo its camera, a tiled backdrop and themed pictures. DressPhysicsDemo
 * expects the "PhysicsDemo" object to exist already: it dresses that object's children by name and
 * hooks DressMarble into the spawner for the marbles still to come. Part and marble pictures are
 * scaled from collider sizes, so the look follows the physics shapes.
 */
#include "demo/physics_demo_look.h"

#include <cmath>
#include <string>

#include "demo/marble_spawner.h"
#include "demo/physics_demo_layout.h"
#include "engine/core/world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "themes/themed_picture.h"
#include "themes/load_sprite_from_current_theme.h"

namespace demo {

namespace {

using engine::Object;
using engine::Vec2;
using themes::Theme;

// Sizes of the shared theme sprites (content/themes/sprites.json): the marble's body fills
// 0.078125 units of radius of its picture, a peg's 0.0390625; planks are 0.0625 thick.
constexpr float BALL_BODY_RADIUS = 0.078125f;
constexpr float PEG_BODY_RADIUS = 0.0390625f;
constexpr Vec2 PLANK_SIZE{0.75f, 0.0625f};  // "Plank.Medium"
constexpr Vec2 WALL_SIZE{0.0625f, 1.125f};  // "Wall.Long"
constexpr Vec2 CUP_SIZE{0.40625f, 0.34375f};
constexpr float CUP_INNER_WIDTH = 0.29296875f;

// The size of a box collider's object in world units (its shape follows the object's scale).
Vec2 BoxSize(Object& o) {
    auto* box = o.GetComponent<engine::physics::BoxCollider>();
    // Without a box collider the size is zero, and so is the scale computed from it.
    return box ? box->size() : Vec2{};
}

void DressPart(Object& o) {
    const std::string& kind = o.name();
    if (kind == "Peg") {
        // An object named "Peg" must carry a CircleCollider. A radius of 0.035 gives a scale of
        // 0.896.
        float r = o.GetComponent<engine::physics::CircleCollider>()->radius() / PEG_BODY_RADIUS;
        themes::AddThemedPicture(o, Theme::ATLAS_TRACK_COMPONENTS, "Peg", {r, r}, 2);
    } else if (kind == "Wall" || kind == "CupWall") {
        Vec2 s = BoxSize(o);
        // The sprite is picked by the longer side: a 0.1 x 5.4 side wall stretches "Wall.Long" by
        // 1.6 and 4.8, and the 3.0 x 0.1 floor stretches "Plank.Medium" by 4 and 1.6.
        bool upright = s.y > s.x;
        if (upright) {
            themes::AddThemedPicture(o, Theme::ATLAS_TRACK_PLANKS, "Wall.Long", {s.x / WALL_SIZE.x, s.y / WALL_SIZE.y}, 1);
        } else {
            themes::AddThemedPicture(o, Theme::ATLAS_TRACK_PLANKS, "Plank.Medium", {s.x / PLANK_SIZE.x, s.y / PLANK_SIZE.y}, 1);
        }
    } else if (kind == "Ramp" || kind == "Rocker") {
        Vec2 s = BoxSize(o);
        themes::AddThemedPicture(o, Theme::ATLAS_TRACK_PLANKS, "Plank.Medium", {s.x / PLANK_SIZE.x, s.y / PLANK_SIZE.y}, 1);
    } else if (kind == "CupSensor") {
        // The cup's inner width, not its whole picture, is matched to the sensor: 0.56 /
        // 0.29296875 is about 1.91.
        float k = BoxSize(o).x / CUP_INNER_WIDTH;
        Object* cup = themes::AddThemedPicture(o, Theme::ATLAS_TRACK_COMPONENTS, "Cup.Yellow", {k, k}, 3);
        // Raises the picture by half its scaled height less 0.15, half the sensor's height of 0.3,
        // so that a centred picture has its bottom edge on the sensor's.
        cup->transform().SetLocalPosition({0.0f, CUP_SIZE.y * k * 0.5f - 0.15f, 0.0f});
    }
    // No branch above handles the spinner; its look comes from its arm objects, each dressed by
    // its own box.
    for (Object* child : o.children()) {
        if (child->name() == "SpinnerArm") {
            Vec2 s = BoxSize(*child);
            themes::AddThemedPicture(*child, Theme::ATLAS_TRACK_PLANKS, "Plank.Medium", {s.x / PLANK_SIZE.x, s.y / PLANK_SIZE.y}, 1);
        }
    }
}

void Backdrop(engine::World& world) {
    // The one-unit seamless tile over the whole view, with a margin for tall windows.
    Object* backdrop = world.CreateObject("Backdrop");
    // Order -100 keeps the tiles behind the parts and marbles, which use 1 to 4.
    Object* tiles = themes::AddThemedPicture(*backdrop, Theme::ATLAS_TRACK_OTHER, "Background.Level", {1.0f, 1.0f}, -100);
    tiles->GetComponent<engine::render::SpriteRenderer>()->SetTiledSize(Vec2{5.0f, 7.0f});
}

}  // namespace

void DressPhysicsDemo(engine::World& world) {
    Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->SetOrthographicSize(2.7f);
    camera->SetBackgroundColor(engine::render::Color::FromHex("#2b2118"));
    Backdrop(world);
    if (Object* root = world.FindByName("PhysicsDemo")) {
        for (Object* part : root->children()) DressPart(*part);
        // The hook must be in place before the spawner's first FixedUpdate, which already drops
        // marble 0; a marble spawned earlier would get no picture.
        if (auto* spawner = root->GetComponent<MarbleSpawner>()) spawner->onSpawn = DressMarble;
    }
}

void DressMarble(Object& marble, int number) {
    auto* circle = marble.GetComponent<engine::physics::CircleCollider>();
    // A radius of 0.05 gives a scale of 0.64; a marble without a circle collider keeps the
    // sprite's own size.
    float k = circle ? circle->radius() / BALL_BODY_RADIUS : 1.0f;
    const char* sprite = number % 2 == 0 ? "Ball.Yellow" : "Ball.Red";
    themes::AddThemedPicture(marble, Theme::ATLAS_TRACK_COMPONENTS, sprite, {k, k}, 4);
}

}  // namespace demo
