#pragma once

#include "model/Sys_Mascot.h"

// The new-creature card of "ui/UI_NewNubuTip".
class UI_NewNubuTipPort {
public:
    virtual ~UI_NewNubuTipPort() = default;
    virtual void setMascot(const Sys_Mascot& kind) = 0;
};
