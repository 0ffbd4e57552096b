#pragma once
// EatAni (on "EatAni" under the stage panel): the creature's eating pose, which stands in for
// the stage creature's picture for 5.6 s and then gives it back and removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine
class NuruStage_manager;

class EatAni : public engine::Component {
public:
    static void bind(engine::TypeBuilder<EatAni>& type);

    float time = 0;
    engine::Ref<NuruStage_manager> find_Nubu;

protected:
    void start() override;
    void update() override;
};
