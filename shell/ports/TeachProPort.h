#pragma once
// The newcomer tutorial as the farm-scene hub starts it: its next message.
class TeachProPort {
public:
    virtual ~TeachProPort() = default;
    virtual void TeachPro() = 0;
};
