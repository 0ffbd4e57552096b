#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/QelShare.h"

// The fields of a plot object on the farm ("earth_1" … "earth_9") that the hub's rules read
// and write. The plot number is the character at index 6 of the object's name.
struct PlotFields {
    std::int32_t number = 0;
    std::string seed_code;  // empty while the plot is bare
    std::string crop_name;
    DateTime start_time = QelShare::DefaultTime;
    DateTime end_time = QelShare::DefaultTime;
    DateTime harverst_time = QelShare::DefaultTime;
    DateTime wither_time = QelShare::DefaultTime;
    std::int32_t bug_count = 0;
    std::int32_t get_count = 0;
    std::int32_t bug_loss = 0;
    std::int32_t weather_loss = 0;
    std::int32_t wither_loss = 0;
    float dmg_total_time = 0;

    // The plot number of an object name such as "earth_3"; 0 when it has none.
    static std::int32_t numberOf(const std::string& objectName) {
        if (objectName.size() <= 6 || objectName[6] < '0' || objectName[6] > '9') return 0;
        return objectName[6] - '0';
    }
};
