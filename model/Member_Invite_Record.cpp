/*
 * Provides the shared field descriptor of Member_Invite_Record.
 */
#include "model/Member_Invite_Record.h"

const RecordDescriptor& Member_Invite_Record::descriptor() {
    static const Member_Invite_Record defaults;
    // mir_invite and mir_use are both of type Guid, so code that swaps them still compiles; the
    // first is the player who invited, the second the one who entered the invitation.
    static const RecordDescriptor d("Member_Invite_Record", &defaults,
                                    {
                                        NF_FIELD(Member_Invite_Record, gu_id),
                                        NF_FIELD(Member_Invite_Record, add_time),
                                        NF_FIELD(Member_Invite_Record, mod_time),
                                        NF_FIELD(Member_Invite_Record, mir_invite),
                                        NF_FIELD(Member_Invite_Record, mir_use),
                                        NF_FIELD(Member_Invite_Record, mir_ip),
                                    });
    return d;
}
