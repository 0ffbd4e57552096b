#pragma once
// TouchAddInti: the stage's touch area over the creature's body: one step per second of
// stroking, its hearts rising from the creature's "bone_1".
#include "creature/StageTouchArea.h"

class TouchAddInti : public StageTouchArea {
public:
    static void bind(engine::TypeBuilder<TouchAddInti>& type);

    TouchAddInti() : StageTouchArea(1.0f, "bone_1") {}
};
