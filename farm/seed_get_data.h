#pragma once
// seed_get_data: on every seed bag of the strip. Its press, release and drag go to the touch
// controller on the main camera (planting and strip scrolling); held for half a second it
// shows the seed's growing time until it is let go.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class move;

class seed_get_data : public engine::Component {
public:
    static void bind(engine::TypeBuilder<seed_get_data>& type);

    engine::Ref<move> get_move;
    bool getDown = false;
    float showTime = 0;
    engine::Ref<engine::GameObject> SeedData;

    void seed_down();
    void seed_up();
    void seed_drog();

    // "成長時間: " and the length: whole hours as "小時", the rest as "分鐘".
    static std::string growText(std::int32_t minutes);

protected:
    void start() override;
    void update() override;
};
