/*
 * Holds the state of one creature as plain data, from its needs to its skin, with comparison by
 * value and a field descriptor.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The player's creature: needs, experience, capacity, carried water and fertiliser, death, skin.
// mm_dead_time stays DefaultTime while it lives.
struct Member_Mascot {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string mm_code;
    // Decimal, like mm_str and mm_intimate, while mm_vit and mm_mp are int32_t and can't hold a
    // fraction.
    Decimal mm_hp;
    std::int32_t mm_exe = 0;
    std::int32_t mm_vit = 0;
    Decimal mm_str;
    std::int32_t mm_mp = 0;
    std::int32_t mm_capacity = 0;
    Decimal mm_intimate;
    DateTime mm_update = QelShare::DefaultTime;
    // Compare with DefaultTime to tell whether the creature lives; the record has no separate flag
    // for it.
    DateTime mm_dead_time = QelShare::DefaultTime;
    std::int32_t mm_save_water = 0;
    std::int32_t mm_save_muck = 0;
    std::int32_t mm_last_exe = 0;
    DateTime mm_backup = QelShare::DefaultTime;
    std::string mm_skin;

    friend bool operator==(const Member_Mascot&, const Member_Mascot&) = default;
    static const RecordDescriptor& descriptor();
};
