#pragma once

// The canvas "block_massk_can" that holds the input mask; its normal sorting order is 129.
class block_massk_canPort {
public:
    static constexpr int kNormalOrder = 129;
    virtual ~block_massk_canPort() = default;
    virtual int sortingOrder() const = 0;
    virtual void setSortingOrder(int order) = 0;
};
