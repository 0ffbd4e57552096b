#pragma once

// The older practice mode on "Game_manager": its flag is 1 in normal play and 0 or below
// while the practice runs (the plots then stop growing by time and save nothing).
class teachYouPort {
public:
    virtual ~teachYouPort() = default;
    virtual float exe() const = 0;
};
