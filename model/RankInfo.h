#pragma once

#include <cstdint>
#include <string>

#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One row of a ranking.
struct RankInfo {
    std::int32_t Rank_Sort = 0;
    std::string Member_Name;
    std::int32_t Member_Type = 0;
    std::string Member_Image;
    std::string Member_FbId;
    std::string Member_AuthID;
    std::int32_t Member_Level = 0;
    std::int32_t Member_FarmCoin = 0;
    std::string Seed_Code;
    std::string Seed_Name;
    std::int32_t Seed_Count = 0;

    friend bool operator==(const RankInfo&, const RankInfo&) = default;
    static const RecordDescriptor& descriptor();
};
