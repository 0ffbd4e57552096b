#pragma once
// set_size_inStart: a fixed placement and scale applied when it starts.
#include "engine/core/Component.h"

class set_size_inStart : public engine::Component {
protected:
    void start() override;
};
