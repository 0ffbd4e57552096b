#pragma once
// Auto_TextPosSet: once, at start, its local x times the interface size factor.
#include "engine/core/Component.h"

class Auto_TextPosSet : public engine::Component {
protected:
    void start() override;
};
