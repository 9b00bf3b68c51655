/*
 * Holds the collider kinds' geometry and hands it to a ShapeBuilder. Setters store the new value
 * and then call ShapeChanged, while BuildShapes only reads the stored state and adds the offset in
 * local coordinates, leaving scale and welding to the builder.
 */
#include "engine/physics/shape_colliders.h"

#include <cmath>

#include "engine/physics/shape_builder.h"

namespace engine::physics {

namespace {

std::vector<Vec2> Shifted(const std::vector<Vec2>& points, Vec2 offset) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p + offset);
    return out;
}

}  // namespace

void CircleCollider::SetRadius(float radius) {
    radius = std::fabs(radius);
    // The sign is dropped before comparing, so setting -0.5 over 0.5 changes nothing and skips
    // ShapeChanged.
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider::BuildShapes(ShapeBuilder& builder) const {
    builder.AddCircle(offset(), radius_);
}

void BoxCollider::SetSize(Vec2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider::BuildShapes(ShapeBuilder& builder) const {
    builder.AddBox(offset(), size_);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    // Points are not compared with the old ones; each call reports a change.
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider::BuildShapes(ShapeBuilder& builder) const {
    builder.AddPolygon(Shifted(points_, offset()));
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider::BuildShapes(ShapeBuilder& builder) const {
    // Writing i + 1 < size keeps an empty list from wrapping below zero. Three points give two
    // separate edges, with none closing the outline.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        builder.AddEdge(points_[i] + offset(), points_[i + 1] + offset());
    }
}

void ChainCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void ChainCollider::SetLoop(bool loop) {
    if (loop_ == loop) return;
    loop_ = loop;
    ShapeChanged();
}

void ChainCollider::BuildShapes(ShapeBuilder& builder) const {
    builder.AddChain(Shifted(points_, offset()), loop_);
}

}  // namespace engine::physics
