// The placeable pieces, attachment points, and the piece templates built from them.
#include <array>
#include <map>
#include <type_traits>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/attachment.h"
#include "level/parts/fixed_peg.h"
#include "level/parts/one_sided_switch.h"
#include "level/parts/part_factory.h"
#include "level/parts/part_factory_objects.h"
#include "level/parts/piece_templates.h"
#include "level/parts/redirector.h"
#include "level/parts/tuning.h"
#include "level/parts/two_sided_switch.h"
#include "themes/themed_picture.h"
#include "themes/theme.h"

namespace level::parts {

using engine::Object;
using engine::Vec2;
using themes::Theme;
namespace physics = engine::physics;
namespace t = tuning;
constexpr float PX = factory::ART_PX;

namespace {

Object* CreatePieceObject(engine::World& world, const char* name, Object* parent, Vec2 position,
                          bool placeable) {
    Object* o = factory::CreateAt(world, name, parent, position);
    if (placeable) {
        o->SetTag(TrackComponent::TAG);
        o->SetLayer(t::LAYER_TRACK_COMPONENT);
    }
    return o;
}

// The rocking body shared by both switches: a plank on a pivot at its hub, limited to
// ± the switch's tilt.
template <class T>
T* BuildSwitch(engine::World& world, Object* parent, Vec2 position, bool placeable,
               const char* art) {
    // The art name does double duty: it names the object and picks its sprite, and with ".Left"
    // added it picks the second picture, so both sprites must exist under matching names.
    Object* o = CreatePieceObject(world, art, parent, position, placeable);
    auto* body = o->AddComponent<physics::Rigidbody>();
    body->SetAngularDamping(t::SWITCH_ANGULAR_DAMPING);
    auto* box = o->AddComponent<physics::BoxCollider>();
    // Each side gives up one skin, so the box and the skin around it together fill the plank's
    // full length and thickness.
    box->SetSize({t::SWITCH_LENGTH - 2.0f * t::SKIN, t::SWITCH_THICKNESS - 2.0f * t::SKIN});
    constexpr bool ONE_SIDED = std::is_same_v<T, OneSidedSwitch>;
    // The type T alone decides the density here and the pivot friction below, at compile time; the
    // rest of the physics is common to both switches.
    box->SetDensity(ONE_SIDED ? t::ONE_SIDED_DENSITY : t::TWO_SIDED_DENSITY);
    box->SetFriction(t::SWITCH_FRICTION);
    auto* hinge = o->AddComponent<physics::HingeJoint>();
    // The hinge stops the plank at the same angle the piece is told as rotationAmount. Change both
    // together, or the piece's idea of its tilt no longer matches the physics.
    hinge->SetLimits(-t::SWITCH_ROTATION_AMOUNT, t::SWITCH_ROTATION_AMOUNT);
    // A motor with target speed 0 acts as friction in the pivot: it resists turning either way, up
    // to the torque given.
    hinge->SetMotor(0.0f, ONE_SIDED ? t::ONE_SIDED_PIVOT_FRICTION : t::TWO_SIDED_PIVOT_FRICTION);
    auto* piece = o->AddComponent<T>();
    piece->rotationAmount = t::SWITCH_ROTATION_AMOUNT;
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, art, ORDER_PIECE);
    // Drawn one step above the main picture, with the peg one step above this, so the peg covers
    // the plank at the hub.
    Object* left = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, std::string(art) + ".Left", {1, 1},
                           ORDER_PIECE + 1);
    piece->secondSprite = left->GetComponent<engine::render::SpriteRenderer>();
    Object* peg = themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Peg.Switch", {1, 1}, ORDER_PIECE + 2);
    // The peg is a child of the rocking plank, so its component is given the plank and the peg's
    // offset. Both switch types use it.
    auto* axle = peg->AddComponent<TwoSidedSwitchPeg>();
    axle->parent = o;
    axle->offsetY = t::SWITCH_PEG_OFFSET_Y;
    return piece;
}

}  // namespace

TwoSidedSwitch* BuildTwoSidedSwitch(engine::World& world, Object* parent, Vec2 position,
                                    bool placeable) {
    return BuildSwitch<TwoSidedSwitch>(world, parent, position, placeable, "Switch.TwoSided");
}

OneSidedSwitch* BuildOneSidedSwitch(engine::World& world, Object* parent, Vec2 position,
                                    bool placeable) {
    auto* piece =
        BuildSwitch<OneSidedSwitch>(world, parent, position, placeable, "Switch.OneSided");
    // The counterweight sits on the plank near its pointed end.
    piece->weight = themes::AddThemedPicture(piece->object(), Theme::ATLAS_TRACK_COMPONENTS,
                            "Switch.OneSided.Weight", {1, 1}, ORDER_PIECE + 1, {0.17f, 0.045f});
    return piece;
}

Redirector* BuildRedirector(engine::World& world, Object* parent, Vec2 position, bool placeable) {
    Object* o = CreatePieceObject(world, "Redirector", parent, position, placeable);
    // Fixed: a kinematic body that Go() releases to a standstill.
    o->AddComponent<physics::Rigidbody>()->SetBodyType(physics::BodyType::Kinematic);
    // The top of the drawing's arc: a quadratic curve from (10, 22) through the control point
    // (96, 64) to (182, 22) px of its 192 x 80 px, lowered by the edge's skin.
    auto* edge = o->AddComponent<physics::EdgeCollider>();
    // Pixels count from the top left with y down, while the object's origin is the drawing's
    // centre, (96, 40). So x is px - 96 and y is 40 - px: (10, 22) becomes (-86, 18) px, about
    // (-0.168, 0.035) units.
    const Vec2 p0{(10.0f - 96.0f) * PX, (40.0f - 22.0f) * PX};
    const Vec2 c{0.0f, (40.0f - 64.0f) * PX};
    const Vec2 p2{(182.0f - 96.0f) * PX, (40.0f - 22.0f) * PX};
    std::vector<Vec2> points;
    constexpr int SEGMENTS = 8;
    // Eight segments need nine points, hence the <=: both ends of the arc are included.
    for (int i = 0; i <= SEGMENTS; ++i) {
        float u = static_cast<float>(i) / SEGMENTS;
        // The three weights add up to 1. At u = 0.5 they are 0.25, 0.5 and 0.25, so y is 0.25 * 18
        // - 0.5 * 24 + 0.25 * 18 = -3 px: the curve is pulled towards the control point but does
        // not reach it.
        Vec2 p = p0 * ((1 - u) * (1 - u)) + c * (2 * (1 - u) * u) + p2 * (u * u);
        points.push_back({p.x, p.y - t::SKIN});
    }
    edge->SetPoints(std::move(points));
    edge->SetFriction(t::REDIRECTOR_FRICTION);
    auto* piece = o->AddComponent<Redirector>();
    factory::ShadedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Redirector", ORDER_PIECE);
    return piece;
}

Attachment* BuildAttachment(engine::World& world, Object* parent, Vec2 position) {
    Object* o = world.CreateObject("Attachment", parent);
    o->transform().SetPosition({position.x, position.y, 0.0f});
    o->SetTag(Attachment::TAG);
    o->SetLayer(t::LAYER_ATTACHMENT);
    auto* trigger = o->AddComponent<physics::CircleCollider>();
    trigger->SetRadius(t::ATTACHMENT_RADIUS);
    // A trigger reports overlaps without pushing anything, so marbles roll straight through
    // attachment points.
    trigger->SetTrigger(true);
    auto* attachment = o->AddComponent<Attachment>();
    Object* look =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Attachment", {1, 1}, Attachment::ORDER_FREE);
    attachment->spriteRenderer = look->GetComponent<engine::render::SpriteRenderer>();
    attachment->target =
        themes::AddThemedPicture(*o, Theme::ATLAS_TRACK_COMPONENTS, "Attachment.Target", {1, 1}, ORDER_TARGET);
    attachment->target->SetActive(false);
    return attachment;
}

}  // namespace level::parts

namespace level {

// The map is built on the first call and lives until the program ends, so callers may keep the
// pointer they get.
const TrackComponentTemplate* GetTrackComponentPrefabByInventoryName(
    const std::string& inventoryName) {
    static const std::map<std::string, TrackComponentTemplate> TEMPLATES = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED,
         [](engine::World& w, engine::Vec2 p) -> TrackComponent* {
             // The named scope lasts until the lambda returns, so the entire object tree is built
             // inside it; the other templates do the same.
             engine::World::ConstructionScope scope(w);
             return parts::BuildTwoSidedSwitch(w, nullptr, p);
         }},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED,
         [](engine::World& w, engine::Vec2 p) -> TrackComponent* {
             engine::World::ConstructionScope scope(w);
             return parts::BuildOneSidedSwitch(w, nullptr, p);
         }},
        {app::Constants::INVENTORY_REDIRECTOR,
         [](engine::World& w, engine::Vec2 p) -> TrackComponent* {
             engine::World::ConstructionScope scope(w);
             return parts::BuildRedirector(w, nullptr, p);
         }},
    };
    auto it = TEMPLATES.find(inventoryName);
    return it == TEMPLATES.end() ? nullptr : &it->second;
}

}  // namespace level
