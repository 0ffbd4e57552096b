#pragma once
// RunRun2.MainCameraMove: a camera that eases after the runner's player at the offset it had
// when it started, deeper on screens taller than 1.77, and slower and centred on the player
// while the player is dead.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class MainCameraMove : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MainCameraMove>& type);

    engine::Ref<engine::Transform> Target;
    engine::Vector3 m_pos;
    engine::Vector3 m_o_pos;
    float speed = 0.5f;
    float AddCameraDis = 0;

protected:
    void start() override;
    void lateUpdate() override;
};

}  // namespace RunRun2
