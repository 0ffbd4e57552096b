#pragma once
// gift_capsule: the capsule the prize wheel throws. From 2.5 s after the throw it is damped each
// frame; once it no longer moves right at 0.2 or more it bursts, and 0.4 s later (10 s after the
// throw at the latest) it reveals the prize: the popup opens, the prop is drawn and granted, and
// the player gains a point of experience.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

class gift_capsule : public engine::Component {
public:
    static void bind(engine::TypeBuilder<gift_capsule>& type);

    float time = 0;
    float time_2 = 0;
    bool zzz = false;
    bool xxx = false;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::Rigidbody2D> rig;

protected:
    void start() override;
    void update() override;

private:
    void burst();
    void reveal();
};
