#pragma once
// EXEpos: when created, moves its object onto the object named "Exe%" (the player's
// experience label), so that what flies to this object lands there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class EXEpos : public engine::Component {
public:
    static void bind(engine::TypeBuilder<EXEpos>& type);

    engine::Ref<engine::GameObject> Exe;

protected:
    void awake() override;
};
