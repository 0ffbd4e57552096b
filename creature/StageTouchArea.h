#pragma once
// StageTouchArea: a touch area of the creature stage, two levels below the panel root, where the
// player strokes the creature: one step per `step` seconds of stroking, its hearts rising from
// a child of the creature. Each area type sets its step and that child.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class NuruStage_manager;

class StageTouchArea : public engine::Component {
public:
    static void bind(engine::TypeBuilder<StageTouchArea>& type);

    engine::Ref<NuruStage_manager> find_Nubu;
    float TouchTime = 0;
    float Stoptime = 0;
    bool outImage = true;

    void dragNubuBoss();
    void stopDragNubuBoss();
    void EnterImg() { outImage = false; }
    void OutImg() { outImage = true; }

protected:
    StageTouchArea(float step, const char* anchor) : step_(step), anchor_(anchor) {}
    void start() override;

private:
    float step_;
    const char* anchor_;
};
