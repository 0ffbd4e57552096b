#pragma once
// RunRun3.GrassAtk: the grass monster's leaf. It falls spinning; touching anything but the
// monster that dropped it, it hops up once, falls through the world and is gone 3 s later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class GrassAtk : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<GrassAtk>& type);

    engine::Ref<engine::GameObject> mother;

    void onCollisionEnter2D(const engine::Collision2D& c) override;

protected:
    void start() override;
};

}  // namespace RunRun3
