#pragma once
// The rain display on the object "particle_rain_v1": the emission amount now in effect
// (above 0 while it rains).
class rain_main_conPort {
public:
    virtual ~rain_main_conPort() = default;
    virtual float n_rain_value() const = 0;
};
