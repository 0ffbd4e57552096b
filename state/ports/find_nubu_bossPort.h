#pragma once

#include <string>

// The creature of the search panel ("find_nubu_boss"): its animation triggers.
class find_nubu_bossPort {
public:
    virtual ~find_nubu_bossPort() = default;
    virtual void setTrigger(const std::string& trigger) = 0;
};
