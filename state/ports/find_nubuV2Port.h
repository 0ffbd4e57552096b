#pragma once

// The creature stage "find_nubuV2", as the bath uses it.
class find_nubuV2Port {
public:
    virtual ~find_nubuV2Port() = default;
    // Refreshes the stage's heart from the creature's intimacy.
    virtual void get_intimate_prop9() = 0;
    // Starts the bath, which adds `intimacy` (at most up to 100) to the creature.
    virtual void init_go_(float intimacy) = 0;
};
