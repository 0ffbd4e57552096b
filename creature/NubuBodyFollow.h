#pragma once
// NubuBodyFollow (on the creature's body "elf_v7_3d"): the body walks after the creature's
// movement target, easing a fixed fraction of the way each frame, except while the creature
// is at work, when its runs move the body themselves. A target put down somewhere else in
// one frame (a restored rest spot, the return from an outing) takes the body along at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class s_elf_AI;

class NubuBodyFollow : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NubuBodyFollow>& type);

    engine::Ref<engine::GameObject> target;
    float speed = 0.2f;
    // A target moving farther than this in one frame was put down, not walked.
    float jump = 1;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Ref<s_elf_AI> creature_;
    engine::Vector3 last_;
};
