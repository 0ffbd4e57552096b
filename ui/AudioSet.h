#pragma once
// AudioSet: a source created after the farm scene started follows the hub's sound switch.
#include "engine/core/Component.h"

class AudioSet : public engine::Component {
protected:
    void start() override;
};
