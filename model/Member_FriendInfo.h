/*
 * Holds one friend-list entry as plain data, joining the link between two players with details of
 * the other one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A row of the friend list with the other player's public profile.
struct Member_FriendInfo {
    Guid gu_id;
    Guid mbr_gu_id;
    Guid mf_gu_id;
    std::string mf_mbr_id;
    std::string mf_mbr_alias;
    std::string mf_mbr_sys_img;
    std::string mf_fb_id;
    std::int32_t mf_status = 0;
    // Both times start at DefaultTime, so equal values here can mean that neither was filled in.
    DateTime login_time = QelShare::DefaultTime;
    DateTime logout_time = QelShare::DefaultTime;
    std::int32_t mf_login = 0;
    std::string mf_message;

    friend bool operator==(const Member_FriendInfo&, const Member_FriendInfo&) = default;
    static const RecordDescriptor& descriptor();
};
