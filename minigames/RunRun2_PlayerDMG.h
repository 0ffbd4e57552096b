#pragma once
// RunRun2.PlayerDMG: the damage number over the second runner's player: it rises and fades
// for 1.5 s and is gone after 3 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class PlayerDMG : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayerDMG>& type);

    engine::Ref<engine::Text> text;

protected:
    void awake() override;
};

}  // namespace RunRun2
