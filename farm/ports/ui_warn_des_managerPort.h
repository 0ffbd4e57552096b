#pragma once
// The creature-need panel inside "ui/ui_warn_des" (its child "ui_warn_des_manager"): which
// need it explains, read when it starts (0 water too low, 1 water too high, 2 fertiliser too low).
class ui_warn_des_managerPort {
public:
    virtual ~ui_warn_des_managerPort() = default;
    virtual void setMode(int mode) = 0;
};
