#pragma once

// The order form's static counters: an order write is pending, and its acknowledgements so far.
class UI_GetGiftPort {
public:
    virtual ~UI_GetGiftPort() = default;
    virtual bool IsOrder() const = 0;
    virtual void setIsOrder(bool pending) = 0;
    virtual int Stage() const = 0;
    virtual void setStage(int stage) = 0;
};
