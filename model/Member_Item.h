/*
 * Holds one player's stock of five building materials and the house put up, as plain data.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The village building materials and the house the player has put up.
struct Member_Item {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::int32_t mi_grass = 0;
    std::int32_t mi_wood = 0;
    std::int32_t mi_iron = 0;
    std::int32_t mi_copper = 0;
    std::int32_t mi_rock = 0;
    // Text, unlike the int32_t material counts above; it is empty in a fresh record, which
    // therefore names no house.
    std::string mi_house;
    DateTime mi_backup = QelShare::DefaultTime;

    friend bool operator==(const Member_Item&, const Member_Item&) = default;
    static const RecordDescriptor& descriptor();
};
