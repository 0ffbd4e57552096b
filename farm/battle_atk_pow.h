#pragma once
// battle_atk_pow: the pointer of the attack panel ("atk_pow_triangle"), swinging along its
// local x axis between -125 and 125 at move_speed units a second once start_move is set. It
// is a decoration: nothing reads where it stands.
#include <cstdint>

#include "engine/core/Component.h"
#include "ui/ports/battle_atk_powPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_atk_pow : public engine::Component, public battle_atk_powPort {
public:
    static void bind(engine::TypeBuilder<battle_atk_pow>& type);

    static constexpr float kReach = 125;

    float x = 0;
    std::int32_t move_mod = 0;  // 0 towards -125, 1 towards 125
    float move_speed = 0;
    bool start_move = false;

    void setStart_move(bool moving) override { start_move = moving; }

protected:
    void start() override;
    void update() override;
};
