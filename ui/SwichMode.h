#pragma once
// SwichMode: a control that flips between two looks of a panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SwichMode : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SwichMode>& type);

    engine::Ref<engine::GameObject> IosMode;
    engine::Ref<engine::GameObject> AndroidMode;
    bool Andriod = false;

    void Swich();
};
