#pragma once

#include "model/DateTime.h"
#include "model/Decimal.h"

struct Member_Mascot;

// Satiety, health and intimacy falling with time since the creature's last update.
//
// The record keeps two decimals, while one 10-second step moves satiety by a few
// thousandths: rounding every step back to the record would swallow the whole decay while
// the game is open. So the decay keeps the unrounded values it last wrote and goes on from
// them as long as the record still holds exactly what was written; any other change to the
// record (feeding, a prop, a download) makes it start again from the record.
class CreatureDecay {
public:
    struct Result {
        bool applied = false;  // false: a new record, only its update time was set
        bool starved = false;  // the creature died of hunger in this step
    };

    // One decay step to `now`. `tutorialDone` is false while the newcomer tutorial runs,
    // when the creature loses satiety and health but cannot die.
    Result apply(Member_Mascot& m, const DateTime& now, float staunchPow, bool tutorialDone);

    // Forgets the unrounded values (a new log-in, a test).
    void reset() { carry_ = Carry{}; }

private:
    struct Carry {
        bool valid = false;
        Decimal str, hp, intimate;
        double s = 0, h = 0, i = 0;
    };
    Carry carry_;
};
