#pragma once

// The older full plot panel "UI_notian_info": whether it is open, and its speed-up count (0 none,
// 1 pressed, 2 handled by the practice guide).
class ui_notian_infoPort {
public:
    virtual ~ui_notian_infoPort() = default;
    virtual bool is_open() const = 0;
    virtual float speed_ups() const = 0;
    virtual void set_speed_ups(float value) = 0;
};
