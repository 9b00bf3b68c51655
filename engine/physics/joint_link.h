#pragma once

class b2Joint;

namespace engine::physics {

class HingeJoint;
class Rigidbody;

// Internal: who owns a Box2D joint. The joint's user data points here, so when Box2D destroys
// a joint along with one of its bodies the owner's pointer is cleared, and a teleported body
// can find the joints whose anchors must follow it.
struct JointLink {
    b2Joint* joint = nullptr;
    HingeJoint* hinge = nullptr;     // a hinge component's joint
    Rigidbody* rigidbody = nullptr;  // the axis pin of a body's partial constraints
};

}  // namespace engine::physics
