#pragma once

#include <cstdint>
#include <string>

// The capsule prize display on the object "prop_get_manager"; it shows the prize and grants
// it through the hub's get_prop.
class gift_sprite_changePort {
public:
    virtual ~gift_sprite_changePort() = default;
    virtual void change_spr(const std::string& name, const std::string& description, std::int32_t candidates,
                            std::int32_t saveLocation) = 0;
};
