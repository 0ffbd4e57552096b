#pragma once

#include "model/Member_Play_Count.h"

// The runner's play counter (`PlayCountCheck.GetPlay_Count`).
class PlayCountCheckPort {
public:
    virtual ~PlayCountCheckPort() = default;
    virtual Member_Play_Count& GetPlay_Count() = 0;
};
