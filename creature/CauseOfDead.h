#pragma once
// CauseOfDead: names the cause of the creature's last death kept on the device, starved or
// killed by a pest; any other cause reads as a plain death.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class CauseOfDead : public engine::Component {
public:
    static void bind(engine::TypeBuilder<CauseOfDead>& type);

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Body;

protected:
    void start() override;
};
