#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The slot machine's record of one spin: who played, when it was judged, the bet, the winning
// lines and the payout (jackpot included, 0 for a loss).
struct Solt3x3Data {
    std::string PlayerName;
    std::string ID;
    DateTime PlayerTime = QelShare::DefaultTime;
    std::int32_t PlayCoin = 0;
    std::int32_t Getline = 0;
    std::int32_t GetCoin = 0;

    friend bool operator==(const Solt3x3Data&, const Solt3x3Data&) = default;
    static const RecordDescriptor& descriptor();
};
