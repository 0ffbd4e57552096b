#pragma once
// RunRun.InsSprite: a picture that starts at the player's height and drifts left.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class InsSprite : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InsSprite>& type);

    float Speed = 0;
    engine::Ref<engine::GameObject> Player;
    engine::Vector3 O_pos;

protected:
    void awake() override;
    void update() override;
};

}  // namespace RunRun
