#pragma once

#include "model/Web_Rank.h"

// The profile card "PlayerInfo(Clone)": draws one ranking column from an answer.
class PlayerInfoPort {
public:
    virtual ~PlayerInfoPort() = default;
    virtual void drawRanking(const Web_Rank& rank) = 0;
};
