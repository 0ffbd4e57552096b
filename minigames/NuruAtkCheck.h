#pragma once
// NuruAtkCheck: on the runner's companion; the hit frame of its attack clips calls AtkJudge,
// which runs the hit test of the player controller above it.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class NuruAtkCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NuruAtkCheck>& type);

    void AtkJudge();
};
