#pragma once

// The field-object swapper `notian_change` on "Game_manager": whether the farm shows no feet.
class notian_changePort {
public:
    virtual ~notian_changePort() = default;
    virtual bool no_feet() const = 0;
};
