#pragma once
// TouchAddintiCry: the stage's touch area over the creature's face: one step per half second
// of stroking (twice the rate of TouchAddInti), its hearts rising from the creature's "heartpos".
#include "creature/StageTouchArea.h"

class TouchAddintiCry : public StageTouchArea {
public:
    static void bind(engine::TypeBuilder<TouchAddintiCry>& type);

    TouchAddintiCry() : StageTouchArea(0.5f, "heartpos") {}
};
