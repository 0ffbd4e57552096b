#pragma once
// text_size_pub: a scale spring for texts that others enlarge to make them jump.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class text_size_pub : public engine::Component {
public:
    static void bind(engine::TypeBuilder<text_size_pub>& type);

    engine::Vector3 o_size;
    engine::Vector3 o_pos;
    engine::Ref<engine::Text> text;
    float speed = 0.3f;

protected:
    void start() override;
    void update() override;
};
