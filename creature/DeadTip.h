#pragma once
// DeadTip: the low-health warning picture, shown while the creature's health is 10 or less
// but not yet gone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

class DeadTip : public engine::Component {
public:
    static void bind(engine::TypeBuilder<DeadTip>& type);

    engine::Ref<engine::Image> img;

protected:
    void start() override;
    void update() override;
};
