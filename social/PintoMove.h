#pragma once
// PintoMove (a flying piece of the stamp event's picture): it pops up, flies spinning to its
// slot and shows the slot's picture there, or vanishes when the code was collected already.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class PintoMove : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PintoMove>& type);

    static constexpr float kArrived = 0.01f;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> InsEffect;
    engine::Ref<engine::GameObject> Effecct;
    engine::Ref<engine::GameObject> Line;
    engine::Ref<engine::GameObject> InSline;
    bool GOGO = false;
    bool Die = false;
    engine::Ref<engine::GameObject> Mask;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine SetMove();
    bool landed_ = false;
};
