#pragma once
// Physics contact callbacks. A component that implements this interface hears about the
// contacts of the colliders on its node, and of every collider attached to a rigid body on
// its node. Calls come after each physics step, never inside it, so they may move, enable,
// disable or destroy objects. The collider pointers are valid for the call only.
#include "platform/Math.h"

namespace gc {

class Collider2D;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // this side's collider
    Vec2 point;                          // a contact point in the world
    Vec2 normal;                         // from this side towards the other
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    // A trigger and another collider began or stopped touching (also when one of them is
    // disabled or destroyed while they touch).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // Two solid colliders began or stopped touching.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace gc
