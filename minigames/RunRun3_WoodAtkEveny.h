#pragma once
// RunRun3.WoodAtkEveny: on the wood monster's weapon; the swing's animation events reach the
// monster through it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class WoodManster;

class WoodAtkEveny : public engine::Component {
public:
    static void bind(engine::TypeBuilder<WoodAtkEveny>& type);

    engine::Ref<WoodManster> manster;

    void Atk();
    void PlayIdle();

protected:
    void start() override;
};

}  // namespace RunRun3
