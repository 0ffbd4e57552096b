#pragma once
#include <string>

namespace engine {
class GameObject;
}

// The prop information pop-up as its use buttons read it (the bag button it was opened from
// and the prop name it shows) and as a tap on a placed prop fills it.
class UI_prop_info_managerPort {
public:
    virtual ~UI_prop_info_managerPort() = default;
    // Shows the prop of that code and tool id; `slot` is the placed prop when there is one.
    virtual void call_prop_info(const std::string& prop_code, const std::string& gu, engine::GameObject* slot) = 0;
    // The name of the bag button the pop-up was opened from.
    virtual std::string propName() const = 0;
    // The leading part of the prop's catalogue name, as shown.
    virtual std::string chName() const = 0;
};
