#pragma once
// PlayerLVUnlock: a marker with no behaviour of its own.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PlayerLVUnlock : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayerLVUnlock>& type);
};
