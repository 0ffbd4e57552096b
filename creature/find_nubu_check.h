#pragma once
// find_nubu_check (on the stage panel's root): destroys the panel once its closing has been
// asked for and it has slid back out, no sooner than half a second after it was created.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;
class NuruStage_manager;

class find_nubu_check : public engine::Component {
public:
    static void bind(engine::TypeBuilder<find_nubu_check>& type);

    std::int32_t getPropBut = 0;
    bool insok = true;
    float t_time = 0;
    engine::Ref<lerp_move_ani_public> Lerp_;
    bool close = false;
    engine::Ref<NuruStage_manager> find_Nubu;

protected:
    void start() override;
    void update() override;
};
