#pragma once

// The fruit market panel "NusumExchange(Clone)", which waits for a refreshed seed catalogue.
class NusumExchangePort {
public:
    virtual ~NusumExchangePort() = default;
    virtual void setNeedWait(bool wait) = 0;
};
