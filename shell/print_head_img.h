#pragma once
// print_head_img: an avatar tile, named by its avatar code, shows that avatar one frame after start.
#include "engine/core/Component.h"

class print_head_img : public engine::Component {
protected:
    void start() override;
};
