#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A stock of one fruit in the creature's belly store (mh_dead 1: spoiled at its death).
struct Member_Harvest {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string mh_code;
    std::int32_t mh_count = 0;
    std::int32_t mh_dead = 0;
    DateTime mh_backup = QelShare::DefaultTime;

    // The fruit code of a seed code: "Seed_Banana" gives "Small_Banana".
    static std::string FruitCodeOf(std::string_view seedCode);
    // The seed code of a fruit code: "Small_Banana" gives "Seed_Banana".
    static std::string SeedCodeOf(std::string_view fruitCode);

    friend bool operator==(const Member_Harvest&, const Member_Harvest&) = default;
    static const RecordDescriptor& descriptor();
};
