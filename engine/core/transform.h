#pragma once

#include <cstdint>

#include "engine/core/affine.h"
#include "engine/core/vec.h"

namespace engine {

class Object;

// Where an object sits relative to its parent: position, Euler angles in degrees and scale.
// Rotation about z turns the object in the plane; rotations about x and y are seen through the
// orthographic camera as a shrinking of the object's y and x axes (a card turning over shows
// its edge at 90 degrees and its mirrored face past it). Every object has exactly one.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalEulerAngles(Vec3 e);
    void SetLocalScale(Vec3 s);

    // World space.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // The world angle about z in degrees, and the local x and y angles.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    float rotation() const { return eulerAngles().z; }
    void SetRotation(float degrees);
    // World scale of each axis, ignoring skew.
    Vec3 lossyScale() const;

    const Affine2& LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Affine2 LocalMatrix() const;

    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return LocalToWorld().ApplyVector(local); }

    void Translate(Vec2 worldDelta) { SetPosition(position() + Vec3(worldDelta)); }
    void Rotate(float degrees) { SetLocalEulerAngles({localEuler_.x, localEuler_.y, localEuler_.z + degrees}); }

    // Called by Object when the parent changes or an ancestor moves.
    void MarkDirty() const;
    // Grows whenever the world matrix may have changed since LocalToWorld last computed it:
    // while it reads the same as when a caller last looked, the matrix it saw still holds.
    std::uint64_t version() const { return version_; }

private:
    Object& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    mutable Affine2 world_{};
    mutable bool dirty_ = true;
    mutable std::uint64_t version_ = 0;
};

}  // namespace engine
