#pragma once
// NubuPosSet: remembers the map code of the farm scene the creature is in.
#include <string>

#include "engine/core/Component.h"

class NubuPosSet : public engine::Component {
public:
    std::string MapCode;

protected:
    void start() override;
};
