#pragma once

#include <box2d/b2_math.h>

#include <cstdint>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/vec.h"

class b2Body;

namespace engine {
class Object;
}

namespace engine::physics {

class Rigidbody;

// Internal: one Box2D body and the object whose transform it follows. A Rigidbody owns the
// record of its body; a collider without a Rigidbody owns a static one of its own.
struct BodyRecord {
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for the static body of a lone collider
    // The transform's world pose as read back after the world last wrote or read it. A
    // different pose before a step means game code moved the object: the body is teleported.
    Vec2 syncedPosition;
    float syncedRotation = 0.0f;  // degrees, as the transform reports it
    // syncedRotation still holds a root object's local angle, to be brought into a turn as
    // the transform would only if someone asks (most bodies are never teleported).
    bool rotationRaw = false;
    // The transform's world matrix at that moment: while it is the same, nothing moved it and
    // the pose need not be read (most bodies, most steps).
    Affine2 syncedMatrix{};
    // The transform's version when syncedMatrix was read: while it is unchanged, so is the
    // matrix, and not even that needs reading.
    std::uint64_t syncedVersion = UINT64_MAX;
    // Game code changed the transform (pose or scale) since the colliders were last checked.
    bool touched = false;
    // The body pose last written to the transform, so resting bodies are not written again.
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle = 0.0f;  // radians
    int depth = 0;              // scratch: hierarchy depth, parents are written first
    std::uint64_t serial = 0;   // creation order among the world's bodies
    // The bodies below the object, as found when the world had counted carriedSeenAt edits of
    // the scene (neither the hierarchy nor the bodies changed while the count holds).
    std::vector<BodyRecord*> carried;
    long carriedSeenAt = -1;
};

}  // namespace engine::physics
