#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine::physics {

// A disc of radius metres around the offset. Under a non-uniform scale the larger axis wins.
class CircleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    float radius_ = 0.5f;
};

// An upright rectangle of size (width, height) metres centred on the offset; it turns with
// its object.
class BoxCollider : public Collider {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    Vec2 size_{1.0f, 1.0f};
};

// A closed outline, local coordinates, either winding; concave outlines are cut into
// triangles. Fewer than three distinct corners make no shape.
class PolygonCollider : public Collider {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line through the points, solid from both sides (ramps, walls).
class EdgeCollider : public Collider {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

// A smooth run of segments without catches at the joints, solid only on the right of the
// direction of travel: a loop drawn counter-clockwise is solid from outside, clockwise from
// inside (a container). Needs at least two points (three for a loop).
class ChainCollider : public Collider {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool loop_ = false;
};

}  // namespace engine::physics
