#pragma once
// The newcomer tutorial as the farm-scene hub starts it: the message of a step.
#include <cstdint>
#include <string>

class TeachProPort {
public:
    virtual ~TeachProPort() = default;
    // Shows the message `text` of tutorial step `step`.
    virtual void TeachPro(std::int32_t step, const std::string& text) = 0;
};
