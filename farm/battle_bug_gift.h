#pragma once
// battle_bug_gift: starts the battle prize's animation on its object when it starts.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_bug_gift : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_bug_gift>& type);

protected:
    void start() override;
};
