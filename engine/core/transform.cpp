#include "engine/core/transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

float NormalizeDegrees(float deg) {
    // Within a turn either side, the answer the fmod below leads to, without the call: fmod
    // gives back deg itself there, or deg - 360 exactly (the difference of two floats within a
    // factor of two of each other is exact).
    if (deg >= 0.0f && deg < 360.0f) return deg;
    if (deg > -360.0f && deg < 0.0f) return deg + 360.0f;
    if (deg >= 360.0f && deg < 720.0f) return deg - 360.0f;
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r;
}

// The same floats, bit for bit (so -0 and 0 differ, and a NaN is never the same).
bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z) && a.x == a.x &&
           a.y == a.y && a.z == a.z;
}

}  // namespace

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Setting what is there already changes nothing: the matrix, its version and the scene's
// change count stay, so parts that set their pose every frame leave the physics quiet.
void Transform::SetLocalPosition(Vec3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    if (SameBits(e, localEuler_)) return;
    localEuler_ = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() const {
    // Counted even when the matrix is stale already: a system that skipped reading it (the
    // physics does for a collider on a body it moved) must still learn of the new change.
    owner_.world().NoteChange();
    if (dirty_) return;  // descendants are dirty already: they were marked with us
    dirty_ = true;
    ++version_;  // a clean matrix someone may have seen goes stale
    for (Object* child : owner_.children()) child->transform().MarkDirty();
}

Affine2 Transform::LocalMatrix() const {
    float rz = localEuler_.z * DEG_TO_RAD;
    float cz = std::cos(rz), sz = std::sin(rz);
    // Turning about y foreshortens the x axis, about x the y axis. Most objects never turn so:
    // cos(0) is exactly 1, so the calls are skipped for them.
    float sx = localScale_.x * (localEuler_.y != 0.0f ? std::cos(localEuler_.y * DEG_TO_RAD) : 1.0f);
    float sy = localScale_.y * (localEuler_.x != 0.0f ? std::cos(localEuler_.x * DEG_TO_RAD) : 1.0f);
    return {cz * sx, sz * sx, -sz * sy, cz * sy, localPosition_.x, localPosition_.y, localPosition_.z};
}

const Affine2& Transform::LocalToWorld() const {
    if (dirty_) {
        Transform* p = parent();
        world_ = p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = LocalToWorld();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 p) {
    Transform* par = parent();
    if (!par) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = par->InverseTransformPoint(p.xy());
    SetLocalPosition({local.x, local.y, p.z - par->position().z});
}

Vec3 Transform::eulerAngles() const {
    float z = localEuler_.z;
    for (Transform* p = parent(); p; p = p->parent()) z += p->localEuler_.z;
    return {localEuler_.x, localEuler_.y, NormalizeDegrees(z)};
}

void Transform::SetEulerAngles(Vec3 e) {
    float parentZ = 0.0f;
    for (Transform* p = parent(); p; p = p->parent()) parentZ += p->localEuler_.z;
    SetLocalEulerAngles({e.x, e.y, e.z - parentZ});
}

void Transform::SetRotation(float degrees) {
    SetEulerAngles({localEuler_.x, localEuler_.y, degrees});
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

}  // namespace engine
