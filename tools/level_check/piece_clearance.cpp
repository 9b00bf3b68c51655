#include "tools/level_check/piece_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "level/parts/ball.h"
#include "level/file/level_scene_builder.h"
#include "level/rules/level_state.h"
#include "level/parts/track_component.h"
#include "level/parts/tuning.h"

namespace tools {

namespace {

using engine::Vec2;
namespace physics = engine::physics;

// A box in world space: centre, size (width along the angle, height across) and degrees.
struct QueryBox {
    Vec2 center;
    Vec2 size;
    float degrees = 0.0f;
};

// The solid space of a piece's collider as boxes, grown by `grow` on every side: a box
// collider as one box, an edge or chain as one thin box per segment. Other shapes give none
// (no piece uses them).
std::vector<QueryBox> Outline(const physics::Collider& collider, float grow) {
    const engine::Transform& xf = collider.object().transform();
    std::vector<QueryBox> out;
    if (auto* box = dynamic_cast<const physics::BoxCollider*>(&collider)) {
        out.push_back({xf.TransformPoint(box->offset()),
                       box->size() + Vec2{2.0f * grow, 2.0f * grow}, xf.rotation()});
        return out;
    }
    std::vector<Vec2> line;
    if (auto* edge = dynamic_cast<const physics::EdgeCollider*>(&collider)) {
        for (Vec2 p : edge->points()) line.push_back(xf.TransformPoint(p + edge->offset()));
    } else if (auto* chain = dynamic_cast<const physics::ChainCollider*>(&collider)) {
        for (Vec2 p : chain->points()) line.push_back(xf.TransformPoint(p + chain->offset()));
        if (chain->loop() && !line.empty()) line.push_back(line.front());
    }
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        Vec2 d = line[i + 1] - line[i];
        if (d.Length() <= 0.0f) continue;
        out.push_back({(line[i] + line[i + 1]) * 0.5f,
                       {d.Length() + 2.0f * grow, 2.0f * grow},
                       std::atan2(d.y, d.x) * engine::RAD_TO_DEG});
    }
    return out;
}

// What the player would see the collider as: the part of the level file it was built for.
std::string PartOf(const physics::Collider& collider, const level::LevelFile& file,
                   const engine::Object* machine) {
    const engine::Object* o = &collider.object();
    while (o->parent() && o->parent() != machine) o = o->parent();
    char text[128];
    int index = o->GetSiblingIndex();
    if (o->parent() != machine || index < 0 || index >= static_cast<int>(file.parts.size())) {
        Vec2 p = o->transform().position().xy();
        std::snprintf(text, sizeof text, "%s at (%.2f, %.2f)", o->name().c_str(),
                      static_cast<double>(p.x), static_cast<double>(p.y));
        return text;
    }
    const level::PartSpec& part = file.parts[static_cast<std::size_t>(index)];
    if (part.type == "Plank") {
        std::snprintf(text, sizeof text, "%s %d from (%.2f, %.2f) to (%.2f, %.2f)",
                      o->name().c_str(), index, static_cast<double>(part.from.x),
                      static_cast<double>(part.from.y), static_cast<double>(part.to.x),
                      static_cast<double>(part.to.y));
    } else {
        std::snprintf(text, sizeof text, "%s %d at (%.2f, %.2f)", part.type.c_str(), index,
                      static_cast<double>(part.position.x), static_cast<double>(part.position.y));
    }
    return text;
}

// Solid colliders of the machine the placed piece's middle line meets, each named once.
std::vector<std::string> Crossed(engine::Runtime& runtime, const level::TrackComponent& piece,
                                 const level::LevelFile& file) {
    auto& physics = physics::PhysicsWorld::Of(runtime);
    const engine::Object* machine = runtime.world().FindByName("Machine");
    physics::LayerMask mask =
        physics::ALL_LAYERS & ~physics::LayerBit(level::tuning::LAYER_ATTACHMENT);
    std::vector<std::string> parts;
    // Box2D makes shapes solid SKIN beyond their outline (the art's edge); the piece counts as
    // that, less the tolerance, and the machine's parts as Box2D sees them.
    const float grow = level::tuning::SKIN - PIECE_OVERLAP_TOLERANCE;
    for (physics::Collider* own : piece.object().GetComponentsInChildren<physics::Collider>()) {
        if (own->isTrigger()) continue;
        for (const QueryBox& box : Outline(*own, grow)) {
            for (physics::Collider* hit :
                 physics.OverlapBoxAll(box.center, box.size, box.degrees, mask)) {
                if (hit->isTrigger() || hit->object().IsChildOf(&piece.object()) ||
                    &hit->object() == &piece.object() ||
                    hit->object().GetComponentInParent<level::Ball>()) {
                    continue;
                }
                std::string name = PartOf(*hit, file, machine);
                if (std::find(parts.begin(), parts.end(), name) == parts.end())
                    parts.push_back(name);
            }
        }
    }
    return parts;
}

}  // namespace

std::vector<PieceOverlap> FindPieceOverlaps(
    const level::LevelFile& file,
    const std::function<std::unique_ptr<engine::Runtime>()>& makeRuntime) {
    const std::pair<const char*, int> kinds[] = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED, file.initialTwoSidedSwitchCount},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED, file.initialOneSidedSwitchCount},
        {app::Constants::INVENTORY_REDIRECTOR, file.initialRedirectorCount}};
    std::vector<PieceOverlap> out;
    for (int point = 0; point < static_cast<int>(file.attachments.size()); ++point) {
        for (const auto& [kind, count] : kinds) {
            if (count <= 0) continue;
            int positions = std::string(kind) == app::Constants::INVENTORY_REDIRECTOR ? 1 : 2;
            for (int cycles = 0; cycles < positions; ++cycles) {
                auto runtime = makeRuntime();
                level::LevelSceneOptions sceneOptions;
                sceneOptions.withApplicationObject = false;
                sceneOptions.withScreen = false;  // pieces and parts only: no text to fit
                level::LevelState* state =
                    level::BuildLevelScene(runtime->world(), file, sceneOptions);
                // As a run places pieces: once everything has started, then the turns settle.
                runtime->StepFrames(2);
                if (level::PlacePieces(*state, {{point, kind, cycles}}) != 1) continue;
                runtime->StepFrames(cycles + 2);
                for (level::TrackComponent* piece :
                     runtime->world().FindObjectsOfType<level::TrackComponent>()) {
                    if (!piece->IsBoundToAttachment()) continue;
                    for (std::string& part : Crossed(*runtime, *piece, file))
                        out.push_back({point, kind, cycles, std::move(part)});
                }
            }
        }
    }
    return out;
}

std::string DescribeOverlap(const PieceOverlap& overlap) {
    return overlap.piece + (overlap.cycles ? " turned" : "") + " on point " +
           std::to_string(overlap.attachment) + " runs into " + overlap.part;
}

}  // namespace tools
