#pragma once
// tpx_flower_con: three flowers that bend away from the wind of the scene's windmill, each by
// its own sway factor (new ones every 3 s) and at its own pace.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class txg_windmill;

class tpx_flower_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<tpx_flower_con>& type);

    engine::Ref<engine::GameObject> flower_1, flower_2, flower_3;
    engine::Ref<txg_windmill> windmill;
    float z_1 = 0, z_2 = 0, z_3 = 0;
    float r_1 = 1, r_2 = 1, r_3 = 1;
    float time = 0;

protected:
    void start() override;
    void update() override;
};
