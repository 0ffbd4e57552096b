#pragma once

#include <string>

// The touch image of a belly fruit: which store row a press feeds.
class fruit_touchPort {
public:
    virtual ~fruit_touchPort() = default;
    virtual void setFruitCode(const std::string& code) = 0;
};
