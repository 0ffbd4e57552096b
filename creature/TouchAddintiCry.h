#pragma once
// TouchAddintiCry: a touch area of the creature stage, two levels below the panel root, where
// the player strokes the creature: one step per half second of stroking (twice the rate of
// TouchAddInti), its hearts rising from the creature's "heartpos".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class NuruStage_manager;

class TouchAddintiCry : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TouchAddintiCry>& type);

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
