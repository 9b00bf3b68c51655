// The query half of PhysicsWorld: overlap tests and ray casts.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/b2_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

// What a query tests against: a point, or a shape at a transform.
struct QueryShape {
    bool isPoint = false;
    b2Vec2 point{0.0f, 0.0f};
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Null for a point query, which Touches answers through TestPoint before it would read this.
    const b2Shape* shape = nullptr;
    b2Transform xf;
    b2AABB aabb;
};

namespace {

Collider* ColliderOf(const b2Fixture* fixture) {
    // Box2D 2.4 offers the user data only through a non-const accessor.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Gathers the broad phase's candidates, whose boxes overlap the query's box but whose shapes may
// not. A fixture with several child shapes can turn up more than once.
class AabbCollector : public b2QueryCallback {
  public:
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        // True keeps the query going; false would end it at the first candidate.
        return true;
    }
};

bool Touches(const QueryShape& q, b2Fixture* fixture) {
    // Box2D's edge and chain shapes have no inside, so a point query does not hit them, while a
    // circle or box query can.
    if (q.isPoint) return fixture->TestPoint(q.point);
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    // A chain has one child per edge, so the children are tested in turn. The query's own shape is
    // a circle or polygon, whose sole child is 0.
    for (int32 i = 0; i < shape->GetChildCount(); ++i) {
        if (b2TestOverlap(q.shape, 0, shape, i, q.xf, xf)) return true;
    }
    return false;
}

QueryShape PointQuery(Vec2 p) {
    QueryShape q;
    q.isPoint = true;
    q.point = ToB2(p);
    q.aabb.lowerBound = q.point;
    q.aabb.upperBound = q.point;
    return q;
}

QueryShape CircleQuery(Vec2 center, float radius) {
    QueryShape q;
    q.circle.m_p.SetZero();
    // A negative radius counts as 0.
    q.circle.m_radius = std::max(radius, 0.0f);
    q.shape = &q.circle;
    q.xf.Set(ToB2(center), 0.0f);
    q.circle.ComputeAABB(&q.aabb, q.xf, 0);
    return q;
}

QueryShape BoxQuery(Vec2 center, Vec2 size, float degrees) {
    QueryShape q;
    // Half extents, with the sign of size ignored. The floor keeps a flat box a valid polygon:
    // size (2, 0) gives hx = 1 and hy = b2_linearSlop.
    float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop);
    float hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
    q.polygon.SetAsBox(hx, hy);
    q.polygon.m_radius = 0.0f;  // the box as given, without Box2D's skin
    q.shape = &q.polygon;
    q.xf.Set(ToB2(center), degrees * DEG_TO_RAD);
    q.polygon.ComputeAABB(&q.aabb, q.xf, 0);
    return q;
}

}  // namespace

// Brings the bodies up to date with their transforms, takes candidates from the broad phase, then
// keeps those that pass the layer mask and the exact shape test. A collider appears once however
// many of its fixtures touch.
std::vector<Collider*> PhysicsWorld::OverlapAll(const QueryShape& query, LayerMask mask) {
    SyncTransforms();
    // Box2D's broad phase pads boxes; widen the point's box a hair so it is never empty.
    b2AABB aabb = query.aabb;
    aabb.lowerBound -= b2Vec2{b2_epsilon, b2_epsilon};
    aabb.upperBound += b2Vec2{b2_epsilon, b2_epsilon};
    AabbCollector collector;
    world_->QueryAABB(&collector, aabb);
    std::vector<Collider*> hits;
    for (b2Fixture* f : collector.fixtures) {
        Collider* c = ColliderOf(f);
        // A layer outside 0..31 gives an empty bit, so such a collider is skipped even with
        // ALL_LAYERS.
        if (!c || (mask & LayerBit(c->layer_)) == 0) continue;
        // Looks among the hits, not the candidates: a collider whose first fixture missed still
        // gets its other fixtures tested.
        if (std::find(hits.begin(), hits.end(), c) != hits.end()) continue;
        if (Touches(query, f)) hits.push_back(c);
    }
    // Candidates come in tree order, which shifts as bodies move. Sorting by id makes the result
    // repeatable.
    std::sort(hits.begin(), hits.end(),
              [](const Collider* x, const Collider* y) { return x->id() < y->id(); });
    return hits;
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
    auto hits = OverlapAll(PointQuery(point), mask);
    // The lowest id among the hits, which is not necessarily the nearest collider.
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapAll(PointQuery(point), mask);
}

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    auto hits = OverlapAll(CircleQuery(center, radius), mask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return OverlapAll(CircleQuery(center, radius), mask);
}

Collider* PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    auto hits = OverlapAll(BoxQuery(center, size, degrees), mask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float degrees,
                                                   LayerMask mask) {
    return OverlapAll(BoxQuery(center, size, degrees), mask);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask) {
    Vec2 dir = direction.Normalized();
    // Box2D's ray cast needs a ray of nonzero length, so these inputs count as a miss.
    if (distance <= 0.0f || dir.SqrLength() == 0.0f) return std::nullopt;
    SyncTransforms();

    class Nearest : public b2RayCastCallback {
      public:
        explicit Nearest(LayerMask m) : mask(m) {}
        // The return value steers Box2D: -1 ignores the fixture, a fraction shortens the ray to
        // that point. Fixtures are not reported in order of distance, but after a hit at 0.5
        // nothing beyond 0.5 is accepted, so the last one stored is the nearest.
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider* c = ColliderOf(fixture);
            if (!c || (mask & LayerBit(c->layer_)) == 0) return -1.0f;  // look through it
            // Equal fractions: the lower id wins, so the answer does not depend on tree order.
            if (hit.collider && fraction == best && c->id() > hit.collider->id()) return fraction;
            hit.collider = c;
            hit.point = FromB2(point);
            hit.normal = FromB2(normal);
            best = fraction;
            return fraction;
        }
        LayerMask mask;
        RaycastHit hit;
        float best = 1.0f;
    } nearest(mask);

    b2Vec2 p1 = ToB2(origin);
    b2Vec2 p2 = ToB2(origin + dir * distance);
    world_->RayCast(&nearest, p1, p2);
    if (!nearest.hit.collider) return std::nullopt;
    // The fraction runs along the whole ray: 0.25 of a distance of 8 is a hit 2 units from the
    // origin.
    nearest.hit.distance = nearest.best * distance;
    return nearest.hit;
}

}  // namespace engine::physics
