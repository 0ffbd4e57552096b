#pragma once
// ContactListener2D: components that want to hear 2D contacts inherit it beside Component.
// The physics system calls them on the object of each collider of a touching pair (and on
// the object of its rigid body when that is another one), after each fixed step:
// collisions on enter, every step while touching, and on exit; triggers likewise.
#include "engine/core/Vector3.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* other = nullptr;       // the collider met
    Rigidbody2D* otherBody = nullptr;  // its rigid body, if any
    Collider2D* self = nullptr;        // this side's collider
    Vector2 relativeVelocity;          // the other's velocity minus this side's, when they met
    Vector2 point;                     // a contact point, when they met
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void onCollisionEnter2D(const Collision2D& c) { (void)c; }
    virtual void onCollisionStay2D(const Collision2D& c) { (void)c; }
    virtual void onCollisionExit2D(const Collision2D& c) { (void)c; }
    virtual void onTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void onTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void onTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
