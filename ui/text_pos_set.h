#pragma once
// text_pos_set: shifts itself by j for every digit in the followed counter text.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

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
