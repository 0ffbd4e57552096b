#pragma once
// The hub's due-time records for reminders: a moment with what it concerns and its kind
// ("缺水時間", "收成時間", "蟲怪時間", "下雨時間", "離開推播"), and a rain start with the
// area's Chinese name.
#include <string>

#include "model/DateTime.h"

struct nameAndTime {
    DateTime dateTime;
    std::string notian;
    std::string mode;

    // Earlier first; any record is greater than none.
    int CompareTo(const nameAndTime* other) const {
        if (!other) return 1;
        return dateTime < other->dateTime ? -1 : (other->dateTime < dateTime ? 1 : 0);
    }
    friend bool operator<(const nameAndTime& a, const nameAndTime& b) { return a.CompareTo(&b) < 0; }
};

struct RainEvEnt {
    DateTime rainTime;
    std::string ChName;
};
