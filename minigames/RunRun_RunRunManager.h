#pragma once
// RunRun.RunRunManager: the first runner's run. It starts a run from a control of the
// scene, counts the distance run and drains the distance budget (its gauge) while the
// player runs, and goes back to the state between runs when a death sequence ends. The
// distance and the budget carry over from run to run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerControl;

namespace engine {
class GameObject;
class Image;
class Text;
class VirtualCamera;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class MapCreater;

class RunRunManager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RunRunManager>& type);

    // Distance units run per second, and budget drained per second.
    static constexpr float kPace = 5.0f;

    engine::Ref<PlayerControl> GetPlayer;
    engine::Ref<MapCreater> mapCreater;
    engine::Ref<engine::VirtualCamera> RunCamera;
    engine::Ref<engine::GameObject> RunningUI;
    engine::Ref<engine::GameObject> NoRunUI;
    engine::Ref<engine::Image> IMG_LaveKM;
    float YourKM = 0;
    float RunKM = 0;
    float SaveKM = 0;
    engine::Ref<engine::Text> t_RunKM;

    void StartRun();
    void SetReStart();
    void LaveMK_Judge();

protected:
    void awake() override;
    void update() override { LaveMK_Judge(); }
};

}  // namespace RunRun
