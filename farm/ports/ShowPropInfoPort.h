#pragma once
#include "model/Member_Farm_Tool.h"

namespace engine {
class Camera;
}

// The tool information panel "prop/ShowPropInfo" as a creature on the field opens it.
class ShowPropInfoPort {
public:
    virtual ~ShowPropInfoPort() = default;
    virtual void setTool(const Member_Farm_Tool& tool, engine::Camera* camera) = 0;
};
