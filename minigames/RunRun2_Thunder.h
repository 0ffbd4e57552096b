#pragma once
// RunRun2.Thunder: the lightning gun's line, a zigzag from the effect to its target that
// fades and is laid out anew every zapTime seconds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/Gradient.h"

namespace engine {
class GameObject;
class LineRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class Thunder : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Thunder>& type);

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> HitEffect;
    engine::Ref<engine::LineRenderer> lineRend;
    engine::Gradient m_Color;
    float AlphaSpeed = 0;
    float zapTime = 0;
    float m_zapTime = 0;
    bool Test = false;

    // Points 1 on: x within 5 of the effect's (or, for a restrike, between the effect and the
    // target), y and z between the effect's and the target's; the last point on the target.
    void ZapTarget(bool towardTarget = false);

protected:
    void awake() override;
    void update() override;
};

}  // namespace RunRun2
