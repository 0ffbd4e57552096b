#pragma once
// RunRun3.WoodManster: a standing monster that swings its weapon while the player is within 2
// units; the swing's hit box hurts the player's collider. Knocked out, it drops the weapon.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animation;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class WoodManster : public engine::Component {
public:
    static void bind(engine::TypeBuilder<WoodManster>& type);

    engine::Ref<engine::Animation> GetAnimation;
    engine::Ref<engine::GameObject> Player;
    bool DropDone = false;
    engine::Vector2 addpos{-1, 0.5f};
    engine::Vector2 Size{2, 2};

    void Atk();
    void BackPlayIdle();

protected:
    void start() override;
    void update() override;
};

}  // namespace RunRun3
