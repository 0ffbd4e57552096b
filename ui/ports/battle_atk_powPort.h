#pragma once
// The battle's swinging attack pointer on "atk_pow_triangle".
class battle_atk_powPort {
public:
    virtual ~battle_atk_powPort() = default;
    virtual void setStart_move(bool moving) = 0;
};
