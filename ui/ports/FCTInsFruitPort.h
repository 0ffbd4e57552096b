#pragma once
// The fruit-for-gift conversion animation.
class FCTInsFruitPort {
public:
    virtual ~FCTInsFruitPort() = default;
    // A real fruit drops in.
    virtual void insFruitTrue() = 0;
    // The collected fruit fly in.
    virtual void InsSmallFruit() = 0;
};
