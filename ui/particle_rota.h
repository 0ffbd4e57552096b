#pragma once
// particle_rota: turns its object about z at `speed` degrees per second.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class particle_rota : public engine::Component {
public:
    static void bind(engine::TypeBuilder<particle_rota>& type);

    float speed = 0;

protected:
    void update() override;
};
