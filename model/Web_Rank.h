/*
 * Holds a ranking exchange as one plain value: what is asked for sits beside the list of entries,
 * and two records are equal when all their members are.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Enum_RankItem.h"
#include "model/QelShare.h"
#include "model/RankInfo.h"
#include "model/RecordDescriptor.h"

// A ranking request and its answer.
struct Web_Rank {
    Enum_RankItem Rank_Item = Enum_RankItem::None;
    std::string Rank_ItemName;
    DateTime Rank_Date = QelShare::DefaultTime;
    std::int32_t Rank_Count = 0;
    std::vector<RankInfo> Rank_List;

    friend bool operator==(const Web_Rank&, const Web_Rank&) = default;
    static const RecordDescriptor& descriptor();
};
