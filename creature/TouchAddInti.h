#pragma once
// TouchAddInti: a touch area of the creature stage, two levels below the panel root, where the
// player strokes the creature: one step per second of stroking, its hearts rising from the
// creature's "bone_1".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class NuruStage_manager;

class TouchAddInti : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TouchAddInti>& type);

    engine::Ref<NuruStage_manager> find_Nubu;
    float TouchTime = 0;
    float Stoptime = 0;
    bool outImage = true;

    void dragNubuBoss();
    void stopDragNubuBoss();
    void EnterImg() { outImage = false; }
    void OutImg() { outImage = true; }

protected:
    void start() override;
};
