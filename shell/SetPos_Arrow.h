#pragma once
// SetPos_Arrow: an arrow moved in toward the centre on tall screens (aspect ratio above 1.9).
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SetPos_Arrow : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SetPos_Arrow>& type);

protected:
    void start() override;
};
