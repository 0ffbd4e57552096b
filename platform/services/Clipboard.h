#pragma once

#include "platform/Journal.h"

#include <string>

namespace platform {

// The system clipboard: SDL's while a window exists, else a plain in-memory one.
class Clipboard {
public:
    Clipboard() : journal_("clipboard") {}

    void setText(const std::string& text);
    std::string text() const;

    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    std::string text_;
};

}  // namespace platform
