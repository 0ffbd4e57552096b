#pragma once
// TimeToGetNewNuru (on "ui/TimeToGetNewNuru"): the new creature is due. Its button searches for
// three seconds, then the panel closes and the hub makes the new creature.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class TimeToGetNewNuru : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TimeToGetNewNuru>& type);

    engine::Ref<engine::GameObject> FindNuru;
    engine::Ref<engine::GameObject> FindNuruBut;

    void ButtonPress();

protected:
    void start() override;

private:
    engine::Routine GetNewNuru();
    bool searching_ = false;
};
