#pragma once
// GC_test_1 (developer builds only): a control that drops the loaded resources nothing holds.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class GC_test_1 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GC_test_1>& type);

    void gc_but();
};
