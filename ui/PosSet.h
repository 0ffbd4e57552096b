#pragma once
// PosSet: once, at start, sits on the scene object named ObjName.
#include <string>

#include "engine/Component.h"

class PosSet : public engine::Component {
public:
    std::string ObjName;

protected:
    void start() override;
};
