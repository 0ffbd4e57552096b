/*
 * Provides the shared field descriptor of Member_FriendInfo, the friend-list row.
 */
#include "model/Member_FriendInfo.h"

const RecordDescriptor& Member_FriendInfo::descriptor() {
    static const Member_FriendInfo defaults;
    // The list has no add_time, mod_time or backup entry because the struct has no such members,
    // so it can't be copied from Member_Friend, though both share gu_id, mbr_gu_id, mf_gu_id,
    // mf_status and mf_message.
    static const RecordDescriptor d("Member_FriendInfo", &defaults,
                                    {
                                        NF_FIELD(Member_FriendInfo, gu_id),
                                        NF_FIELD(Member_FriendInfo, mbr_gu_id),
                                        NF_FIELD(Member_FriendInfo, mf_gu_id),
                                        NF_FIELD(Member_FriendInfo, mf_mbr_id),
                                        NF_FIELD(Member_FriendInfo, mf_mbr_alias),
                                        NF_FIELD(Member_FriendInfo, mf_mbr_sys_img),
                                        NF_FIELD(Member_FriendInfo, mf_fb_id),
                                        NF_FIELD(Member_FriendInfo, mf_status),
                                        NF_FIELD(Member_FriendInfo, login_time),
                                        NF_FIELD(Member_FriendInfo, logout_time),
                                        NF_FIELD(Member_FriendInfo, mf_login),
                                        NF_FIELD(Member_FriendInfo, mf_message),
                                    });
    // The reference stays valid until statics are destroyed at program exit, so callers may keep
    // it.
    return d;
}
