#pragma once
// RunRun3.RockMonster: a monster that jumps at random times 3 to 7 s apart; its extra collider
// is on from a jump to its next contact, so it lands on what is below it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class RockMonster : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<RockMonster>& type);

    engine::Ref<engine::Rigidbody2D> rig;
    engine::Vector2 JumpForce{0, 600};
    engine::Ref<engine::Collider2D> Trigger;
    float jumpTime = 0;

    void onCollisionEnter2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    void update() override;
};

}  // namespace RunRun3
