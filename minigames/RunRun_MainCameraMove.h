#pragma once
// RunRun.MainCameraMove: the first runner's follow view. While the player is alive it keeps
// its start x and follows the player's height; once the player is pushed off (or rises past
// its start height after a fall) it follows both; during a fall it slides back to its start
// x at half the rate and holds its height. Its depth makes up for screens narrower or wider
// than the reference.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class PlayerControl;

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class MainCameraMove : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MainCameraMove>& type);

    engine::Ref<engine::GameObject> Target;
    engine::Ref<PlayerControl> GetPlayer;
    engine::Vector3 m_pos;
    engine::Vector3 m_o_pos;
    float speed = 0.5f;
    float AddCameraDis = 0;

    // One step of the follow.
    void Follow();

protected:
    void awake() override;
    void lateUpdate() override { Follow(); }
};

}  // namespace RunRun
