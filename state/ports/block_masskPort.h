#pragma once

// The full-screen image "block_massk" that swallows touches while it is enabled.
class block_masskPort {
public:
    virtual ~block_masskPort() = default;
    virtual bool imageEnabled() const = 0;
    virtual void setImageEnabled(bool enabled) = 0;
};
