#pragma once
// initial_head: the chosen-avatar picture shows the default avatar one frame after start.
#include "engine/core/Component.h"

class initial_head : public engine::Component {
protected:
    void start() override;
};
