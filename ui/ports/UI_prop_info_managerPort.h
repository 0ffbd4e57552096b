#pragma once
#include <string>

// The prop information pop-up as its use buttons read it: the bag button it was opened from
// and the prop name it shows.
class UI_prop_info_managerPort {
public:
    virtual ~UI_prop_info_managerPort() = default;
    // The name of the bag button the pop-up was opened from.
    virtual std::string propName() const = 0;
    // The leading part of the prop's catalogue name, as shown.
    virtual std::string chName() const = 0;
};
