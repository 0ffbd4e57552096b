#pragma once
// A flying item icon: it flies to the creature by itself, into its slot.
class prop_move_elfPort {
public:
    virtual ~prop_move_elfPort() = default;
    virtual void setSave_localpos(int slot) = 0;
};
