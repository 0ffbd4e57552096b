#pragma once
// push_Test: an object marker of the push set-up with no behaviour of its own.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class push_Test : public engine::Component {
public:
    static void bind(engine::TypeBuilder<push_Test>& type);
};
