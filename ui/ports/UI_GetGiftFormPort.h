#pragma once
#include <string>

// The gift delivery form "UI_GetGift(Clone)": what its three inputs hold.
class UI_GetGiftFormPort {
public:
    virtual ~UI_GetGiftFormPort() = default;
    virtual std::string nameText() const = 0;
    virtual std::string addressText() const = 0;
    virtual std::string phoneText() const = 0;
};
