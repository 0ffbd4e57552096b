/*
 * Provides the shared field descriptor of Member_Friend.
 */
#include "model/Member_Friend.h"

const RecordDescriptor& Member_Friend::descriptor() {
    // Its mf_status is 0, which stands for a request still waiting, so a default record already
    // carries a meaningful state and not an unset one.
    static const Member_Friend defaults;
    static const RecordDescriptor d("Member_Friend", &defaults,
                                    {
                                        NF_FIELD(Member_Friend, gu_id),
                                        NF_FIELD(Member_Friend, add_time),
                                        NF_FIELD(Member_Friend, mod_time),
                                        NF_FIELD(Member_Friend, mbr_gu_id),
                                        NF_FIELD(Member_Friend, mf_gu_id),
                                        NF_FIELD(Member_Friend, mf_status),
                                        NF_FIELD(Member_Friend, mf_backup),
                                        NF_FIELD(Member_Friend, mf_message),
                                    });
    return d;
}
