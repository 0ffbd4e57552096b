#pragma once
// Whether the daily free-gold panel was already handled in this run; the loading scene
// clears it on every start.
struct GetGoldCoinCheck {
    static inline bool AlreadyGetGoldCoin = false;
};
