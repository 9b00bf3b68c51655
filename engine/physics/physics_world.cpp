#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/body_record.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_builder.h"

namespace engine::physics {

namespace {

bool SameMatrix(const Affine2& m, const Affine2& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// The world angle a root object's transform reports for its local angle.
float ReportedDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Settings settings)
    : settings_(settings),
      tracker_(std::make_unique<ContactTracker>(layers_)),
      world_(std::make_unique<b2World>(ToB2(settings.gravity))) {
    world_->SetContactListener(tracker_.get());
    world_->SetContactFilter(tracker_.get());
    world_->SetDestructionListener(tracker_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has gone first (the runtime clears its objects before its
    // systems). Should some outlive us, cut their ties so they do not touch a dead world.
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->fixtures_.clear();
        c->ownBody_.reset();
        c->registered_ = false;
    }
    for (HingeJoint* h : hinges_) {
        h->world_ = nullptr;
        h->joint_.joint = nullptr;
        h->registered_ = false;
    }
    for (BodyRecord* r : std::vector<BodyRecord*>(bodies_)) {
        if (r->rigidbody) {
            r->rigidbody->world_ = nullptr;
            r->rigidbody->axisJoint_.joint = nullptr;
            r->rigidbody->record_.reset();
        }
    }
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (auto* world = runtime.GetSystem<PhysicsWorld>()) return *world;
    return runtime.AddSystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    settings_.velocityIterations = std::max(1, velocityIterations);
    settings_.positionIterations = std::max(1, positionIterations);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (layers_.Collides(a, b) == collide) return;
    layers_.Set(a, b, collide);
    // Existing contacts are filtered again during the next step; new pairs are found then too.
    for (Collider* c : colliders_) {
        if (c->layer_ != a && c->layer_ != b) continue;
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

// --- Bodies -------------------------------------------------------------------------------

std::unique_ptr<BodyRecord> PhysicsWorld::CreateBody(Object& object, Rigidbody* rigidbody,
                                                     int b2Type, bool enabled) {
    auto record = std::make_unique<BodyRecord>();
    record->object = &object;
    record->rigidbody = rigidbody;
    const Transform& t = object.transform();
    Vec3 p = t.position();
    float degrees = t.rotation();
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(b2Type);
    def.position = {p.x, p.y};
    def.angle = WrapDegrees(degrees) * DEG_TO_RAD;
    def.enabled = enabled;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
    record->body = world_->CreateBody(&def);
    record->syncedPosition = p.xy();
    record->syncedRotation = degrees;
    record->syncedMatrix = t.LocalToWorld();
    record->syncedVersion = t.version();
    record->writtenPosition = def.position;
    record->writtenAngle = def.angle;
    record->serial = nextBodySerial_++;
    bodies_.push_back(record.get());
    scene_ = &object.world();
    membersChanged_ = true;
    moversStale_ = true;
    return record;
}

void PhysicsWorld::DestroyBody(std::unique_ptr<BodyRecord> record) {
    if (!record) return;
    std::erase(bodies_, record.get());
    std::erase(movers_, record.get());
    membersChanged_ = true;
    if (record->body) world_->DestroyBody(record->body);
}

bool PhysicsWorld::SyncPose(BodyRecord& record) {
    const Transform& t = record.object->transform();
    if (t.version() == record.syncedVersion) return false;
    const Affine2& world = t.LocalToWorld();
    record.syncedVersion = t.version();
    if (SameMatrix(world, record.syncedMatrix)) return false;
    record.syncedMatrix = world;
    record.touched = true;  // the colliders look at their shapes again
    Vec3 p = t.position();
    float degrees = t.rotation();
    bool moved = p.x != record.syncedPosition.x || p.y != record.syncedPosition.y;
    if (record.rotationRaw) {
        record.syncedRotation = ReportedDegrees(record.syncedRotation);
        record.rotationRaw = false;
    }
    bool turned = degrees != record.syncedRotation;
    if (!moved && !turned) return false;
    b2Body* body = record.body;
    // Keep what did not change exactly as Box2D has it.
    b2Vec2 position = moved ? b2Vec2{p.x, p.y} : body->GetPosition();
    float angle =
        turned ? NearestEquivalentAngle(body->GetAngle(), degrees * DEG_TO_RAD) : body->GetAngle();
    body->SetTransform(position, angle);
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    record.syncedPosition = p.xy();
    record.syncedRotation = degrees;
    record.rotationRaw = false;
    record.writtenPosition = body->GetPosition();
    record.writtenAngle = body->GetAngle();
    BodyTeleported(record);
    return true;
}

void PhysicsWorld::WritePose(BodyRecord& record) {
    b2Body* body = record.body;
    b2Vec2 p = body->GetPosition();
    float angle = body->GetAngle();
    bool moved = p.x != record.writtenPosition.x || p.y != record.writtenPosition.y;
    bool turned = angle != record.writtenAngle;
    if (!moved && !turned) return;
    Transform& t = record.object->transform();
    bool root = record.object->parent() == nullptr;
    if (root) {
        // A root's world pose is its local one: the same floats SetPosition and SetRotation
        // would store, without their walks up the hierarchy.
        Vec3 local = t.localPosition();
        Vec3 euler = t.localEulerAngles();
        if (moved) t.SetLocalPosition({p.x, p.y, local.z});
        if (turned) t.SetLocalEulerAngles({euler.x, euler.y, angle * RAD_TO_DEG});
    } else {
        if (moved) t.SetPosition({p.x, p.y, t.position().z});
        if (turned) t.SetRotation(angle * RAD_TO_DEG);
    }
    record.writtenPosition = p;
    record.writtenAngle = angle;
    // What the transform reports now, so the next step sees no change made by game code.
    const Affine2& m = t.LocalToWorld();
    record.syncedMatrix = m;
    record.syncedVersion = t.version();
    record.syncedPosition = {m.tx, m.ty};  // t.position()
    record.rotationRaw = root;
    record.syncedRotation = record.rotationRaw ? t.localEulerAngles().z : t.rotation();
}

const std::vector<BodyRecord*>& PhysicsWorld::Movers() {
    if (moversStale_) {
        movers_.clear();
        for (BodyRecord* r : bodies_) {
            if (r->body->GetType() != b2_staticBody) movers_.push_back(r);
        }
        moversStale_ = false;
    }
    return movers_;
}

void PhysicsWorld::WriteTransforms() {
    writeOrder_.clear();
    for (BodyRecord* r : Movers()) {
        b2Body* body = r->body;
        if (body->GetPosition() == r->writtenPosition && body->GetAngle() == r->writtenAngle) {
            continue;
        }
        int depth = 0;
        for (Object* o = r->object->parent(); o; o = o->parent()) ++depth;
        r->depth = depth;
        writeOrder_.push_back(r);
    }
    // A body below another body's object must be placed after its parent moved: by depth,
    // creation order kept among equals (an insertion sort: a handful of bodies, no buffer).
    auto byDepth = [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; };
    for (auto it = writeOrder_.begin(); it != writeOrder_.end(); ++it) {
        auto at = std::upper_bound(writeOrder_.begin(), it, *it, byDepth);
        if (at != it) std::rotate(at, it, it + 1);
    }
    for (BodyRecord* r : writeOrder_) WritePose(*r);
}

void PhysicsWorld::CollectCarried(const Object& object, std::vector<BodyRecord*>& out) const {
    for (const Object* child : object.children()) {
        // Destroyed ones too: their bodies live until the end of the frame, as a full sync sees.
        for (const auto& c : child->components()) {
            const auto* rb = dynamic_cast<const Rigidbody*>(c.get());
            if (rb && rb->record()) out.push_back(rb->record());
        }
        CollectCarried(*child, out);
    }
}

void PhysicsWorld::NoteCarriedBodies() {
    // The bodies the last step moved are still in writeOrder_. The bodies below each are found
    // again only after game code changed the scene: the physics' own writes move objects but
    // never change the hierarchy or the bodies.
    for (BodyRecord* r : writeOrder_) {
        if (r->carriedSeenAt != sceneEdits_) {
            r->carried.clear();
            CollectCarried(*r->object, r->carried);
            r->carriedSeenAt = sceneEdits_;
        }
        carried_.insert(carried_.end(), r->carried.begin(), r->carried.end());
    }
    if (carried_.size() < 2) return;
    // Teleported in creation order, as a full sync would.
    std::sort(carried_.begin(), carried_.end(),
              [](const BodyRecord* x, const BodyRecord* y) { return x->serial < y->serial; });
    carried_.erase(std::unique(carried_.begin(), carried_.end()), carried_.end());
}

void PhysicsWorld::BodyTeleported(BodyRecord& record) {
    std::vector<JointLink*> follow;
    for (b2JointEdge* e = record.body->GetJointList(); e; e = e->next) {
        auto* link = reinterpret_cast<JointLink*>(e->joint->GetUserData().pointer);
        if (link) follow.push_back(link);
    }
    for (JointLink* link : follow) {
        if (link->hinge && link->hinge->autoConfigureConnectedAnchor()) link->hinge->Rebuild();
        if (link->rigidbody) link->rigidbody->RebuildAxisJoint();
    }
}

void PhysicsWorld::SyncTransforms() {
    if (stepping_) return;
    bool quiet = !membersChanged_ && scene_ && scene_->changeCount() == syncedChanges_;
    if (quiet && carriedPending_) {
        // Only this world's own writes changed the scene since it last looked: bodies carried
        // along by the ones it moved follow them; no shape changed against its body.
        NoteCarriedBodies();
        for (BodyRecord* r : carried_) {
            SyncPose(*r);
            r->touched = false;
        }
        carried_.clear();
    } else if (!quiet) {
        ++sceneEdits_;
        SyncAll();
    }
    carriedPending_ = false;
    for (std::size_t i = 0; i < hinges_.size(); ++i) {
        if (!hinges_[i]->joint_.joint) hinges_[i]->TryCreate();
    }
}

void PhysicsWorld::SyncAll() {
    // Index loops: attaching may create bodies, rebuilding a hinge too; nothing here registers
    // or unregisters a collider.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (!c->body_ && c->registered_) AttachCollider(*c);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) SyncPose(*bodies_[i]);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (!c->body_) continue;
        // A shape can only have changed if game code touched the body's transform or, for a
        // collider on a child, the child moved on the body.
        bool look = c->body_->touched;
        const Transform& ct = c->object().transform();
        if (&c->object() != c->body_->object && ct.version() != c->seenVersion_) {
            const Affine2& seen = ct.LocalToWorld();
            c->seenVersion_ = ct.version();
            look = look || !SameMatrix(seen, c->seenMatrix_);
            c->seenMatrix_ = seen;
        }
        Affine2 m;
        if (look && !ObjectToBody(c->object(), *c->body_, m)) {
            // Moved out from under its body: find the one that carries it now.
            DetachCollider(*c, false);
            AttachCollider(*c);
        } else if (look && !SameMatrix(m, c->shapeMatrix_)) {
            RebuildCollider(*c);
        } else if (c->layer_ != c->object().layer()) {
            c->layer_ = c->object().layer();
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
    }
    for (BodyRecord* r : bodies_) r->touched = false;
    membersChanged_ = false;
    syncedChanges_ = scene_ ? scene_->changeCount() : 0;
}

void PhysicsWorld::Step(float seconds) {
    if (stepping_ || seconds <= 0.0f) return;
    SyncTransforms();
    for (BodyRecord* r : Movers()) {
        if (r->rigidbody) r->rigidbody->BeginStepMoves(seconds);
    }
    tracker_->BeginStep();
    stepping_ = true;
    world_->Step(seconds, settings_.velocityIterations, settings_.positionIterations);
    box2dStepMs_ += world_->GetProfile().step;
    stepping_ = false;
    for (BodyRecord* r : movers_) {
        if (r->rigidbody) r->rigidbody->EndStepMoves();
    }
    // Only our own writes changed the scene since the sync: the next one has only the bodies
    // they carried along to look at.
    bool quiet = !membersChanged_ && scene_ && scene_->changeCount() == syncedChanges_;
    WriteTransforms();
    if (quiet) {
        syncedChanges_ = scene_->changeCount();
        carriedPending_ = true;  // writeOrder_ holds the bodies moved, until the next step
    }
    ++stepCount_;
    tracker_->EndStep();
    tracker_->Deliver();
}

void PhysicsWorld::FixedStep(Runtime&, float seconds) {
    Step(seconds);
}

// --- Colliders ----------------------------------------------------------------------------

void PhysicsWorld::RegisterCollider(Collider& collider) {
    if (collider.registered_) return;
    if (collider.id_ == 0) collider.id_ = nextColliderId_++;
    collider.registered_ = true;
    colliders_.push_back(&collider);
    scene_ = &collider.object().world();
    membersChanged_ = true;
}

void PhysicsWorld::UnregisterCollider(Collider& collider) {
    if (!collider.registered_) return;
    collider.registered_ = false;
    std::erase(colliders_, &collider);
    membersChanged_ = true;
}

bool PhysicsWorld::ObjectToBody(const Object& object, const BodyRecord& record,
                                Affine2& out) const {
    // The body frame is the body object's position and angle; its scale (and the x/y turn
    // that foreshortens it) belongs to the shapes.
    const Transform& bt = record.object->transform();
    Vec3 scale = bt.lossyScale();
    Vec3 euler = bt.localEulerAngles();
    float fx = scale.x * (euler.y != 0.0f ? std::cos(euler.y * DEG_TO_RAD) : 1.0f);
    float fy = scale.y * (euler.x != 0.0f ? std::cos(euler.x * DEG_TO_RAD) : 1.0f);
    Affine2 path{};
    const Object* o = &object;
    for (; o && o != record.object; o = o->parent()) path = o->transform().LocalMatrix() * path;
    if (!o) return false;
    Affine2 s{fx, 0.0f, 0.0f, fy, 0.0f, 0.0f, 0.0f};
    out = s * path;
    out.tz = 0.0f;
    return true;
}

void PhysicsWorld::AttachCollider(Collider& collider) {
    if (collider.body_) return;
    Rigidbody* rb = collider.object().GetComponentInParent<Rigidbody>();
    BodyRecord* record = rb ? rb->EnsureRecord() : nullptr;
    if (collider.body_) return;  // making the body attached us already
    if (!record) {
        collider.ownBody_ = CreateBody(collider.object(), nullptr, b2_staticBody, true);
        record = collider.ownBody_.get();
    }
    collider.body_ = record;
    Affine2 m{};
    ObjectToBody(collider.object(), *record, m);
    collider.shapeMatrix_ = m;
    collider.seenMatrix_ = collider.object().transform().LocalToWorld();
    collider.seenVersion_ = collider.object().transform().version();
    collider.layer_ = collider.object().layer();
    ShapeBuilder builder(record->body, m, collider, collider.fixtures_);
    collider.BuildShapes(builder);
    if (rb && record->rigidbody == rb) rb->ApplyMassOverrides();
}

void PhysicsWorld::DetachCollider(Collider& collider, bool immediate) {
    BodyRecord* record = collider.body_;
    if (!record) return;
    if (immediate) tracker_->EndPairsOf(collider);
    for (b2Fixture* f : collider.fixtures_) record->body->DestroyFixture(f);
    collider.fixtures_.clear();
    collider.body_ = nullptr;
    membersChanged_ = true;  // a collider left detached is attached by the next sync
    Rigidbody* rb = record->rigidbody;
    if (collider.ownBody_) {
        DestroyBody(std::move(collider.ownBody_));
    } else if (rb && !rb->isDestroyed()) {
        rb->ApplyMassOverrides();
    }
    if (immediate) tracker_->Deliver();
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    BodyRecord* record = collider.body_;
    if (!record) return;
    for (b2Fixture* f : collider.fixtures_) record->body->DestroyFixture(f);
    collider.fixtures_.clear();
    Affine2 m{};
    ObjectToBody(collider.object(), *record, m);
    collider.shapeMatrix_ = m;
    collider.layer_ = collider.object().layer();
    ShapeBuilder builder(record->body, m, collider, collider.fixtures_);
    collider.BuildShapes(builder);
    if (record->rigidbody) record->rigidbody->ApplyMassOverrides();
}

void PhysicsWorld::ReattachCollidersBelow(Object& object) {
    for (Collider* c : std::vector<Collider*>(colliders_)) {
        if (!c->body_) continue;  // picked up by the next sync
        Object& o = c->object();
        if (&o != &object && !o.IsChildOf(&object)) continue;
        Rigidbody* wanted = o.GetComponentInParent<Rigidbody>();
        if (!wanted || c->body_->rigidbody == wanted) continue;
        DetachCollider(*c, false);
        AttachCollider(*c);
    }
}

std::vector<Collider*> PhysicsWorld::CollidersOn(const BodyRecord& record) const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        if (c->body_ == &record) out.push_back(c);
    }
    return out;
}

// --- Hinges -------------------------------------------------------------------------------

void PhysicsWorld::RegisterHinge(HingeJoint& hinge) {
    if (hinge.registered_) return;
    hinge.registered_ = true;
    hinges_.push_back(&hinge);
}

void PhysicsWorld::UnregisterHinge(HingeJoint& hinge) {
    if (!hinge.registered_) return;
    hinge.registered_ = false;
    std::erase(hinges_, &hinge);
}

}  // namespace engine::physics
