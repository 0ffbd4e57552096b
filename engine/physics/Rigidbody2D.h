#pragma once
// Rigidbody2D: puts its object under 2D physics. The body follows its transform when code
// moves the transform, and the transform follows the body after each fixed step (x, y and
// the rotation about z). Colliders on the object and its children without a body of their
// own become its shapes.
//
// Fields from data: "bodyType" (0 dynamic, 1 kinematic, 2 static), "mass" (default 1),
// "gravityScale" (default 1), "constraints" (BodyConstraints2D flags), "simulated".
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

template <class T> class TypeBuilder;

class Rigidbody2D : public Component {
public:
    static void bind(TypeBuilder<Rigidbody2D>& type);

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);

    int bodyType = 0;
    float mass = 1;
    float gravityScale = 1;
    int constraints = kFreezeNone;
    bool simulated = true;

    BodyType2D type() const { return static_cast<BodyType2D>(bodyType); }
    void setType(BodyType2D t);
    Vector2 velocity() const;
    void setVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void setMass(float m);
    void setGravityScale(float s);
    void setConstraints(unsigned c);
    void setFreezeRotation(bool frozen);
    void setSimulated(bool s);
    // A force acts over the next fixed step; an impulse changes the velocity at once.
    void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque);
    bool isAwake() const;
    void wakeUp();
    void sleep();
    Vector2 position() const;

    // Internal: the body in the physics world (-1 while it has none).
    int bodyId() const { return body_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem2D;
    PhysicsWorld2D* world() const;
    void push();  // fields -> body

    int body_ = -1;
    Vector3 syncedPosition_;
    float syncedAngle_ = 0;
};

}  // namespace engine
