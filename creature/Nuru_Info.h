#pragma once
// Nuru_Info (on the stage's status tab "Nuru_Info"): the creature's intimacy, constitution,
// magic, health, satiety, carried water and fertiliser and its belly, refreshed every frame.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

class Nuru_Info : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Nuru_Info>& type);

    void NuruInfoUpdate();
    std::int32_t AllFruitCount() const;

protected:
    void start() override { NuruInfoUpdate(); }
    void update() override { NuruInfoUpdate(); }
};
