#pragma once
// Solt3x3MoveNuru: the slot machine's mascot; every 7 s it plays one of its four idle clips
// "NuruMove1" to "NuruMove4", chosen at random.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
template <class T> class TypeBuilder;
}  // namespace engine

class Solt3x3MoveNuru : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Solt3x3MoveNuru>& type);

    engine::Ref<engine::Animation> GetAnimation;

protected:
    void start() override;

private:
    engine::Routine idle();
};
