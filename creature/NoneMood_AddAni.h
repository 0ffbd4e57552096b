#pragma once
// NoneMood_AddAni (a child of the first stage layout's mood object): stroking the creature
// there. Each whole second of stroking while the finger is on the creature raises intimacy by a
// small step, written into the creature record, with a heart rising from the mood object's
// "heartpos"; the mood animator's "Touch" stays on while the stroke goes on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine
class find_nubu_manager;

class NoneMood_AddAni : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NoneMood_AddAni>& type);

    engine::Ref<find_nubu_manager> find_Nubu;
    engine::Ref<engine::Animator> ani;
    float TouchTime = 0;
    float Stoptime = 0;
    bool outImage = true;

    void dragNubuBoss();
    void stopDragNubuBoss();
    void EnterImg() { outImage = false; }
    void OutImg() { outImage = true; }

protected:
    void start() override;
    void update() override;
};
