#pragma once
// text_pos_set: shifts itself by j for every digit in the followed counter text.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class text_pos_set : public engine::Component {
public:
    static void bind(engine::TypeBuilder<text_pos_set>& type);

    engine::Ref<engine::Text> text;
    engine::Vector3 o_pos;
    float j = 0;

protected:
    void start() override { o_pos = transform()->localPosition(); }
    void update() override;
};
