#pragma once
// blooodManagerrrrr: the creature's hit points as a whole number and a bar, each frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class blooodManagerrrrr : public engine::Component {
public:
    static void bind(engine::TypeBuilder<blooodManagerrrrr>& type);

    engine::Ref<engine::Text> blooodText;
    engine::Ref<engine::Image> blooodImg;

protected:
    void update() override;
};
