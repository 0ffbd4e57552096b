#pragma once
// ArrowShow: a scroll arrow shown only while its list is on screen and holds more than three
// items.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ArrowShow : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ArrowShow>& type);

    engine::Ref<engine::GameObject> ItemView;

protected:
    void update() override;
};
