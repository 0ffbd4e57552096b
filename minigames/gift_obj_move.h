#pragma once
// gift_obj_move: one of a pair of scenery pieces of the prize wheel that scroll endlessly with the
// power, each jumping past its partner when it leaves its bounds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota;

class gift_obj_move : public engine::Component {
public:
    static void bind(engine::TypeBuilder<gift_obj_move>& type);

    engine::Ref<gift_rota> gift_Rota;
    float pow = 0;
    float speed = 1;
    float big_x = 720;
    float small_x = -720;
    engine::Ref<engine::GameObject> colon;
    float g_dis = 0;

protected:
    void start() override;
    void update() override;
};
