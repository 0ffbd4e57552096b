#pragma once
// nubu_warning (on "nubu_wearing"): the sign over the standing creature that it carries no
// water or no fertiliser. The hub tells it the carried stock whenever that changes; it shows
// while either is used up and the creature's plain sprite is shown.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ports/nubu_warningPort.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class nubu_warning : public engine::Component, public nubu_warningPort {
public:
    static void bind(engine::TypeBuilder<nubu_warning>& type);

    engine::Ref<engine::SpriteRenderer> sprr;
    engine::Ref<engine::SpriteRenderer> g_sprr;
    float time = 0;
    std::int32_t water = 0;
    std::int32_t muck = 0;

    void setWater(std::int32_t carried) override { water = carried; }
    void setMuck(std::int32_t carried) override { muck = carried; }
    // Water or fertiliser is used up.
    bool wanting() const { return water <= 0 || muck <= 0; }

protected:
    void start() override;
    void update() override;
};
