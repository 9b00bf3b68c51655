/*
 * Turns collider geometry into Box2D fixtures on one body. Each public Add call maps its input
 * through toBody_ first, so size checks, welding and winding tests work on body-frame lengths.
 * Boxes go through AddPolygon, which passes a convex outline or triangles to AddConvex; circles,
 * edges and chains build their own shape. Every path ends in Create, which copies the collider's
 * material settings and appends the new fixture to out_. Input too small for Box2D is dropped
 * without creating a fixture.
 */
#include "engine/physics/shape_builder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/b2_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

namespace {

// Box2D merges corners closer than half its slop and rejects edges shorter than the slop.
constexpr float WELD = 0.5f * b2_linearSlop;
constexpr float MIN_AREA = b2_linearSlop * b2_linearSlop;

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise, 0 for an empty
// one. The unit square from (0,0) gives cross products 0, 1, 1, 0, hence area 1.
float SignedArea(const std::vector<Vec2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) area += Vec2::Cross(p[i], p[(i + 1) % n]);
    return 0.5f * area;
}

// Drops points that sit on their predecessor (and the last if it closes onto the first).
std::vector<Vec2> Weld(std::vector<Vec2> p, bool closed, float tolerance) {
    std::vector<Vec2> out;
    for (Vec2 v : p) {
        // Distance is measured from the last kept point, not the previous input point, so a run of
        // tiny steps cannot vanish whole: with tolerance 1, positions 0, 0.6, 1.2 keep 0 and 1.2.
        if (out.empty() || (v - out.back()).SqrLength() > tolerance * tolerance) out.push_back(v);
    }
    if (closed && out.size() > 1 &&
        (out.front() - out.back()).SqrLength() <= tolerance * tolerance) {
        out.pop_back();
    }
    return out;
}

bool IsConvex(const std::vector<Vec2>& p) {  // counter-clockwise input
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        // Zero counts as not convex, so an outline with a corner in the middle of a straight side
        // is sent to triangulation.
        if (Vec2::Cross(b - a, c - b) <= 0.0f) return false;
    }
    return true;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0.0f && Vec2::Cross(c - b, p - b) >= 0.0f &&
           Vec2::Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise polygon. Good enough for the handful of corners
// a machine part has; a self-crossing outline yields what triangles it can.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    // A backstop only: each pass either removes one corner or breaks out.
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        std::size_t n = p.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            // Straight corners are skipped as well, since they would give a triangle without area.
            // They disappear as neighbouring ears are cut: a square with one extra mid-side point
            // ends as three triangles.
            if (Vec2::Cross(b - a, c - b) <= 0.0f) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (p.size() == 3) out.push_back(p);
    return out;
}

}  // namespace

// The shape may live on the caller's stack because CreateFixture clones it.
void ShapeBuilder::Create(const void* shape) {
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.friction = collider_.friction();
    def.restitution = collider_.restitution();
    def.density = collider_.density();
    def.isSensor = collider_.isTrigger();
    // A collider without a world keeps Box2D's default threshold.
    if (collider_.world_) def.restitutionThreshold = collider_.world_->settings().bounceThreshold;
    // The fixture stores the collider's bare address, so the collider must stay at that address
    // for as long as the pointer is read back.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
    out_.push_back(body_->CreateFixture(&def));
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
    float sx = std::hypot(toBody_.a, toBody_.b);
    float sy = std::hypot(toBody_.c, toBody_.d);
    // A circle cannot become an ellipse, so the larger stretch is used: radius 0.5 under scale (2,
    // 3) becomes 1.5.
    float r = std::fabs(radius) * std::max(sx, sy);
    // Written as a negation so that a NaN radius is rejected along with zero.
    if (!(r > 0.0f)) return;
    b2CircleShape s;
    s.m_p = ToB2(toBody_.Apply(center));
    s.m_radius = r;
    Create(&s);
}

void ShapeBuilder::AddBox(Vec2 center, Vec2 size, float degrees) {
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    float rad = degrees * DEG_TO_RAD;
    float c = std::cos(rad), s = std::sin(rad);
    auto corner = [&](float x, float y) { return center + Vec2{c * x - s * y, s * x + c * y}; };
    Vec2 pts[4] = {corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)};
    AddPolygon(pts);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> points) {
    std::vector<Vec2> p;
    p.reserve(points.size());
    for (Vec2 v : points) p.push_back(toBody_.Apply(v));
    // Welding follows the mapping because a small scale can bring distinct local corners within
    // tolerance.
    p = Weld(std::move(p), true, WELD);
    if (p.size() < 3) return;
    float area = SignedArea(p);
    if (std::fabs(area) < MIN_AREA) return;
    // IsConvex and Triangulate both assume counter-clockwise order. This also undoes the flip a
    // mirroring transform causes.
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (p.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(p)) {
        AddConvex(p);
        return;
    }
    for (const auto& tri : Triangulate(p)) AddConvex(tri);
}

void ShapeBuilder::AddConvex(const std::vector<Vec2>& bodyPoints) {
    // Box2D's hull falls back to a unit box when too little is left: check first.
    if (bodyPoints.size() < 3 || std::fabs(SignedArea(bodyPoints)) < MIN_AREA) return;
    b2Vec2 v[b2_maxPolygonVertices];
    int n = static_cast<int>(std::min<std::size_t>(bodyPoints.size(), b2_maxPolygonVertices));
    for (int i = 0; i < n; ++i) v[i] = ToB2(bodyPoints[static_cast<std::size_t>(i)]);
    b2PolygonShape s;
    s.Set(v, n);
    Create(&s);
}

void ShapeBuilder::AddEdge(Vec2 a, Vec2 b) {
    Vec2 pa = toBody_.Apply(a), pb = toBody_.Apply(b);
    if ((pb - pa).SqrLength() <= b2_linearSlop * b2_linearSlop) return;
    b2EdgeShape s;
    s.SetTwoSided(ToB2(pa), ToB2(pb));
    Create(&s);
}

void ShapeBuilder::AddChain(std::span<const Vec2> points, bool loop) {
    std::vector<Vec2> p;
    for (Vec2 v : points) p.push_back(toBody_.Apply(v));
    // Box2D asserts on segments shorter than its slop.
    p = Weld(std::move(p), loop, b2_linearSlop * 1.01f);
    // A mirrored object keeps the same side of its outline solid.
    if (toBody_.Determinant() < 0.0f) std::reverse(p.begin(), p.end());
    std::vector<b2Vec2> v;
    for (Vec2 q : p) v.push_back(ToB2(q));
    b2ChainShape s;
    if (loop) {
        if (v.size() < 3) return;
        s.CreateLoop(v.data(), static_cast<int32>(v.size()));
    } else {
        if (v.size() < 2) return;
        // An open chain needs a neighbour point beyond each end. Extending the end segments
        // straight, as (-1,0) and (2,0) for the chain (0,0), (1,0), makes Box2D treat the ends as
        // flat rather than as corners.
        b2Vec2 prev = v[0] + (v[0] - v[1]);
        b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
        s.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
    }
    Create(&s);
}

}  // namespace engine::physics
