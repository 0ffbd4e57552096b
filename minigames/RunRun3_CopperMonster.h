#pragma once
// RunRun3.CopperMonster: a monster that rolls along the road, climbs walls and steps ahead and
// bumps into the player. Hit by a thrown fruit, a shield fruit, a meteor or a punch, it stands
// up and loses its hat, which flies off and hurts the monsters it strikes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class CopperMonster : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<CopperMonster>& type);

    engine::Ref<engine::Rigidbody2D> rig;
    bool Hit = false;
    engine::Ref<engine::GameObject> hat;
    engine::Vector2 HatForce{-150, 400};
    engine::Ref<engine::Collider2D> collider1;
    engine::Ref<engine::Collider2D> collider2;
    float Upspeed = 0.5f;
    engine::RaycastHit2DInfo ray, ray2, ray3;

    void HitOnMove();
    void onCollisionEnter2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    void update() override;

private:
    void standUp();
    static engine::Routine throwHat(engine::Ref<engine::GameObject> copy, engine::Vector2 force);
};

}  // namespace RunRun3
