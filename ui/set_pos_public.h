#pragma once
// set_pos_public: once, at start, sits on its target (the field "notian_dry" by default)
// plus an offset.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class set_pos_public : public engine::Component {
public:
    static void bind(engine::TypeBuilder<set_pos_public>& type);

    engine::Vector3 local_pos;
    engine::Ref<engine::GameObject> target;

protected:
    void start() override;
};
