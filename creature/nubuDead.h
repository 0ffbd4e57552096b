#pragma once
// nubuDead: a button that opens the creature stage as a tap on the farm creature does, unless
// its template marks it inert (nubuIsDead).
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class nubuDead : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubuDead>& type);

    bool nubuIsDead = false;

    void nububut();
};
