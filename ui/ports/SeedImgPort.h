#pragma once
#include "engine/core/Vector3.h"
// The seed bar's strip picture: its closed and open positions.
class SeedImgPort {
public:
    virtual ~SeedImgPort() = default;
    virtual engine::Vector3 OPos() const = 0;
    virtual engine::Vector3 NPos() const = 0;
    virtual void setNPos(engine::Vector3 position) = 0;
};
