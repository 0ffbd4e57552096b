#pragma once
// The prize pop-up of the prize wheel, on "gift_manager".
class prop_getPort {
public:
    virtual ~prop_getPort() = default;
    // Its closing has started.
    virtual bool ok() const = 0;
    virtual void setOk(bool closing) = 0;
    // The engine-clock time its closing routine waits for.
    virtual void setTime(float closeAt) = 0;
    // Its closing routine: waits for that time, slides out and removes the pop-up.
    virtual void des() = 0;
};
