#pragma once

#include "platform/Journal.h"

namespace platform {

// The on-screen keyboard's height in pixels: a desktop has none, so 0 unless a test sets it.
class OnScreenKeyboard {
public:
    OnScreenKeyboard() : journal_("keyboard") {}

    float height() {
        journal_.record("height");
        return height_;
    }
    void setHeight(float pixels) { height_ = pixels; }

    const Journal& journal() const { return journal_; }

private:
    Journal journal_;
    float height_ = 0;
};

}  // namespace platform
