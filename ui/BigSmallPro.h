#pragma once
// BigSmallPro: an endless pulse of a highlight sitting on its target: the scale tweens to the
// big scale and back, `speed` seconds each way. Placed on the target plus PosAdd (scaled to
// the screen shape at start, unscaled on a later `set`).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class BigSmallPro : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BigSmallPro>& type);

    engine::Vector3 o_size;
    engine::Vector3 b_size;
    engine::Vector3 PosAdd;
    float speed = 0;
    float size = 0;
    engine::Ref<engine::GameObject> target;
    bool set = false;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine begin();
    void pulse(bool toBig);
};
