#pragma once

// The farm gauge on the object "earth_info": the current farm's water and fertiliser as
// shown, and its refresh (which charges the crops' use and uploads the farm).
class earth_info_conPort {
public:
    virtual ~earth_info_conPort() = default;
    virtual float real_water() const = 0;
    virtual float real_muck() const = 0;
    // The farm's water as last copied, and what the crops used since that is not yet booked.
    virtual float water_value() const = 0;
    virtual float reduce_water() const = 0;
    virtual void update_info() = 0;
};
