#pragma once
// nubu_rota_tip: the drag hint "game_tip" of the prize wheel, shown until the power first passes
// 1 and again after the hub's black_massk event.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ports/nubu_rota_tipPort.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota;

class nubu_rota_tip : public engine::Component, public nubu_rota_tipPort {
public:
    static void bind(engine::TypeBuilder<nubu_rota_tip>& type);

    engine::Ref<engine::GameObject> game_tip_;  // "game_tip" in data
    engine::Ref<gift_rota> Gift_Rota;
    float pow = 0;
    int ok = 0;

    // nubu_rota_tipPort
    engine::GameObject* game_tip() override { return game_tip_.get(); }
    void setOk(int count) override { ok = count; }

protected:
    void start() override;
    void update() override;
};
