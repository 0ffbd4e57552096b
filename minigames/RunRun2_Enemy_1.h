#pragma once
// RunRun2.Enemy_1: the running shooter. From time to time it runs ahead of the player until it
// leads by 6 to 12 units, then stops and shoots: through its attack animation when it has one
// (RunRun2.EnemyAtk fires one shot or a volley of three), else with a jump and one shot at the
// top of it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class Enemy_1 : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<Enemy_1>& type);

    enum class Status { idle = 0, atk = 1 };

    engine::Ref<engine::GameObject> AtkObj;
    float AtkTime = 0;
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Vector2 Rigve{6, 0};
    engine::Ref<engine::GameObject> GetPlayer;
    float Dis = 0;
    float TargetDis = 0;
    Status Mode = Status::idle;
    engine::Ref<engine::GameObject> JumpDownEffect;
    engine::Ref<engine::Collider2D> GetCollider;
    engine::Ref<engine::Collider2D> MoveCollider;
    float WaitAtkMin = 2, WaitAtkMax = 4;

    void Grass_InsAtk();
    void Wood_InsAtk();
    void onCollisionEnter2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine jumpShot();
    engine::Routine volley();
    void shoot(float dy);
};

}  // namespace RunRun2
