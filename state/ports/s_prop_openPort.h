#pragma once

#include <string>

#include "model/DateTime.h"

namespace engine {
class GameObject;
}

// The timed-prop display on the object "Game_manager": one slot per timed prop, named
// "s_" + the prop's code base.
class s_prop_openPort {
public:
    virtual ~s_prop_openPort() = default;
    // The last slot of that name, or -1.
    virtual int slotOf(const std::string& name) const = 0;
    virtual void setPropGu(int slot, const std::string& propGuid) = 0;
    virtual void setPropTime(int slot, const DateTime& end) = 0;
    virtual void showSlot(int slot) = 0;
    // The tool id of the prop placed as that object; "" when it is no registered prop.
    virtual std::string get_gu_from_obj(const engine::GameObject* obj) const = 0;
    // Rebinds the prop objects to the new field object's "earth/earth_pos" and shows those
    // still running.
    virtual void Check_S_propActive(engine::GameObject& field) = 0;
};
