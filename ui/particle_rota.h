#pragma once
// particle_rota: turns its object about z at `speed` degrees per second.
#include "engine/Component.h"

class particle_rota : public engine::Component {
public:
    float speed = 0;

protected:
    void update() override;
};
