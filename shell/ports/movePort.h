#pragma once

// The farm camera controller `move` on "Main Camera", as the practice guide reads it.
class movePort {
public:
    virtual ~movePort() = default;
    // A seed bag is being dragged.
    virtual bool seed_taken() const = 0;
};
