#pragma once
// The gift catalogue of the fruit-for-gift exchange, "FalseComeTrueGift(Clone)".
class FalseComeTrueGiftPort {
public:
    virtual ~FalseComeTrueGiftPort() = default;
    // The swipe between gift cards.
    virtual void GetTouchDown() = 0;
    virtual void GetDrag() = 0;
    virtual void GetTouchUp() = 0;
    // Back to the first card.
    virtual void setTargetPos() = 0;
};
