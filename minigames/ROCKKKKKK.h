#pragma once
// ROCKKKKKK: a rock that is there in one scene start out of ten and then plays its animation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
template <class T> class TypeBuilder;
}  // namespace engine

class ROCKKKKKK : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ROCKKKKKK>& type);

    engine::Ref<engine::Animation> GetAnimation;

protected:
    void start() override;

private:
    engine::Routine playLater();
};
