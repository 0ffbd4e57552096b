#pragma once
// SwichMode: a control that flips between two looks of a panel.
#include "engine/Component.h"
#include "engine/Ref.h"

class SwichMode : public engine::Component {
public:
    engine::Ref<engine::GameObject> IosMode;
    engine::Ref<engine::GameObject> AndroidMode;
    bool Andriod = false;

    void Swich();
};
