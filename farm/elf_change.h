#pragma once
// elf_change: the creature picture of the older plot panel, happier the more fruit the plot
// will yield.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class elf_change : public engine::Component {
public:
    static void bind(engine::TypeBuilder<elf_change>& type);

    engine::Ref<engine::Image> image;
    engine::SpritePtr _1, _2, _3, _4;
    engine::Ref<engine::Text> text;
    engine::Vector3 o_pos;
    std::int32_t harvest_count = 0;

protected:
    void start() override;
    void update() override;
};
