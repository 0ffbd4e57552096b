#pragma once
// Nuru_Eat (on the stage's feeding tab "Nuru_Eat"): the creature's intimacy, health and
// satiety beside the feeding, refreshed every frame.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

class Nuru_Eat : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Nuru_Eat>& type);

    void NuruInfoUpdate();

protected:
    void start() override { NuruInfoUpdate(); }
    void update() override { NuruInfoUpdate(); }
};
