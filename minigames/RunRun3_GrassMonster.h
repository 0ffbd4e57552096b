#pragma once
// RunRun3.GrassMonster: a flyer that rises and sinks between two heights around the player's
// while it drifts left, dropping a leaf now and then at the top of a climb.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class GrassMonster : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<GrassMonster>& type);

    enum class MoveMode { Up = 0, Down = 1 };

    float UpPos = 3, DownPos = -1, MidPos = 2;
    engine::Ref<engine::Transform> PlayerPos;
    float speed = 3;
    float ForwordSpeed = 1;
    engine::Ref<engine::GameObject> AtkObj;
    MoveMode mode = MoveMode::Up;

    void onCollisionEnter2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    void update() override;
};

}  // namespace RunRun3
