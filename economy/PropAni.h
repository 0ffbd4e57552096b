#pragma once
// PropAni: the revival egg; 3 s after it appears its clip "eggBreak" plays, once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
template <class T> class TypeBuilder;
}  // namespace engine

class PropAni : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PropAni>& type);

    engine::Ref<engine::Animation> prop13;
    float time = 0;  // engine seconds when the egg breaks
    bool ok = false;

protected:
    void start() override;
    void update() override;
};
