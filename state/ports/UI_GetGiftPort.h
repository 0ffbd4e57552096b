#pragma once

// The order form's static counters: a submission is pending, its acknowledgements so far, and
// how many it waits for (its order write, and the member record's when it wrote that too).
class UI_GetGiftPort {
public:
    virtual ~UI_GetGiftPort() = default;
    virtual bool IsOrder() const = 0;
    virtual void setIsOrder(bool pending) = 0;
    virtual int Stage() const = 0;
    virtual void setStage(int stage) = 0;
    virtual int Awaited() const = 0;
    virtual void setAwaited(int count) = 0;
};
