#pragma once
// A farm plot's component `notian_info`: its growth stage.
class notian_infoPort {
public:
    virtual ~notian_infoPort() = default;
    virtual int crop_status() const = 0;
};
