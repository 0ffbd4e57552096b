#pragma once
// elf_change: the creature picture of the older plot panel, happier the more fruit the plot
// will yield.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Vector3.h"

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
