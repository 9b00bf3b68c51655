#pragma once

#include <span>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/vec.h"

class b2Body;
class b2Fixture;

namespace engine::physics {

class Collider;

// Internal bridge between a collider and Box2D: the collider describes its shapes in its
// object's local coordinates (offset already added), the builder maps them through the
// object's scale (and, for a collider on a child, the child's place under the body) into the
// body's frame and creates one fixture per convex piece.
class ShapeBuilder {
  public:
    void AddCircle(Vec2 center, float radius);
    // Any simple polygon, either winding. Convex ones of up to 8 corners make one fixture;
    // others are cut into triangles.
    void AddPolygon(std::span<const Vec2> points);
    // A rectangle of size (width, height) centred on center, turned by degrees.
    void AddBox(Vec2 center, Vec2 size, float degrees = 0.0f);
    // A two-sided segment.
    void AddEdge(Vec2 a, Vec2 b);
    // Connected one-sided segments, solid on the right of the direction of travel.
    void AddChain(std::span<const Vec2> points, bool loop);

  private:
    friend class PhysicsWorld;
    ShapeBuilder(b2Body* body, const Affine2& toBody, const Collider& collider,
                 std::vector<b2Fixture*>& out)
        : body_(body), toBody_(toBody), collider_(collider), out_(out) {}

    void AddConvex(const std::vector<Vec2>& bodyPoints);
    void Create(const void* shape);  // a b2Shape

    b2Body* body_;
    Affine2 toBody_;
    const Collider& collider_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace engine::physics
