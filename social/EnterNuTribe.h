#pragma once
// EnterNuTribe: the farm's village control: the village scene, then the village room.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class EnterNuTribe : public engine::Component {
public:
    static void bind(engine::TypeBuilder<EnterNuTribe>& type);

    void ClickNuTribe();
};
