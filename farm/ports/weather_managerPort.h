#pragma once
// The rain driver on "Game_manager": whether a rain event is running on the shown map, and
// its scene-start look-up of the current rain event, which others may run again at once.
class weather_managerPort {
public:
    virtual ~weather_managerPort() = default;
    virtual bool IsRaining() const = 0;
    virtual void setUpRain() = 0;
};
