#pragma once
// lerp_call_event: on a sliding window, notices each arrival at the open position and each
// return to the closed one; with void_set 1 a return clears the creature's bubble "nubu_talk".
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/lerp_move_ani_public.h"

namespace engine {
template <class T> class TypeBuilder;
}

class lerp_call_event : public engine::Component {
public:
    static void bind(engine::TypeBuilder<lerp_call_event>& type);

    engine::Ref<lerp_move_ani_public> lerp_Move_;
    std::int32_t void_set = 0;
    bool ok = false;
    bool back = false;

protected:
    void start() override { lerp_Move_ = getComponent<lerp_move_ani_public>(); }
    void update() override;
};
