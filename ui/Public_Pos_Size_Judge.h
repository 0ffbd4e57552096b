#pragma once
// Public_Pos_Size_Judge: once, at start, its local x and its scale times the size factor.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class Public_Pos_Size_Judge : public engine::Component {
public:
    engine::Vector3 Pos;
    engine::Vector3 Size;

protected:
    void start() override;
};
