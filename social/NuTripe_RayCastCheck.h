#pragma once
// NuTripe.RayCastCheck: the village's one tap detector. A press and a release on the same
// object within 0.3 s is a tap; the object's NuTripe.I_HitPro reacts unless the screen mask is
// on (a panel covers the street), and the object shakes either way. Whatever opens a panel in
// the village turns the mask on with GetOpen and its closing turns it off with GetClose.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Tween;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class RayCastCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<RayCastCheck>& type);

    static constexpr double kTapSeconds = 0.3;

    static std::function<void()> GetOpen;
    static std::function<void()> GetClose;
    // Run the actions when they are set (no tap detector: nothing to mask).
    static void OpenScreenMask();
    static void CloseScreenMask();

    float ShakeTime = 0.3f;
    float ShakeStr = 0.2f;
    std::shared_ptr<engine::Tween> tweener;
    engine::Ref<engine::GameObject> HitObj;
    double CheckTime = 0;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::GameObject* hitUnderPointer() const;
};

}  // namespace NuTripe
