/*
 * Provides the shared field descriptor of Member_Mascot_Event.
 */
#include "model/Member_Mascot_Event.h"

const RecordDescriptor& Member_Mascot_Event::descriptor() {
    // mme_out_time and mme_back_time are both DefaultTime here. The times don't tell whether the
    // creature is out; the existence of a record does.
    static const Member_Mascot_Event defaults;
    // mf_map_code closes the list, after mme_backup, and lacks the mme_ prefix of its neighbours;
    // the entry has to use the member's name exactly as the struct spells it.
    static const RecordDescriptor d("Member_Mascot_Event", &defaults,
                                    {
                                        NF_FIELD(Member_Mascot_Event, gu_id),
                                        NF_FIELD(Member_Mascot_Event, add_time),
                                        NF_FIELD(Member_Mascot_Event, mod_time),
                                        NF_FIELD(Member_Mascot_Event, mbr_gu_id),
                                        NF_FIELD(Member_Mascot_Event, mme_mission),
                                        NF_FIELD(Member_Mascot_Event, mme_out_time),
                                        NF_FIELD(Member_Mascot_Event, mme_back_time),
                                        NF_FIELD(Member_Mascot_Event, mme_backup),
                                        NF_FIELD(Member_Mascot_Event, mf_map_code),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
