#pragma once
// Collider2D: a 2D shape of its object, part of the nearest Rigidbody2D in its parents, or
// standing still on its own when there is none. Shapes scale with the object. Changing a
// field takes effect at the next fixed step or query.
//
// Fields from data: "isTrigger", "offset", "friction" (default 0.4), "bounciness".
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Rigidbody2D;

template <class T> class TypeBuilder;

class Collider2D : public Component {
public:
    static void bind(TypeBuilder<Collider2D>& type);

    bool isTrigger = false;
    Vector2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape.
    Vector2 boundsMin() const;
    Vector2 boundsMax() const;
    Vector2 boundsCenter() const;
    // Does the shape contain the point?
    bool overlapPoint(Vector2 point) const;

    int colliderId() const { return collider_; }

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    // The shape in the object's own units (before scale and offset).
    virtual ColliderShape2D shape() const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem2D;
    ColliderDesc2D describe(const Rigidbody2D* body) const;

    int collider_ = -1;
    int ownBody_ = -1;  // a static body when no rigid body carries it
    int bodyId_ = -1;   // the body it is a shape of
    ColliderDesc2D sent_;
};

}  // namespace engine
