/*
 * Provides the shared field descriptor of Member_Mascot.
 */
#include "model/Member_Mascot.h"

const RecordDescriptor& Member_Mascot::descriptor() {
    // A default creature counts as living, because its mm_dead_time is DefaultTime, although its
    // int32_t values are all 0.
    static const Member_Mascot defaults;
    // The list stands two to a row and reads across, then down, in the order of the struct: gu_id,
    // add_time, mod_time and so on. Put a new field at the matching place, and keep Table::Local
    // behind the closing brace of the list as the last argument.
    static const RecordDescriptor d("Member_Mascot", &defaults,
                                    {
                                        NF_FIELD(Member_Mascot, gu_id),         NF_FIELD(Member_Mascot, add_time),
                                        NF_FIELD(Member_Mascot, mod_time),      NF_FIELD(Member_Mascot, mbr_gu_id),
                                        NF_FIELD(Member_Mascot, mm_code),       NF_FIELD(Member_Mascot, mm_hp),
                                        NF_FIELD(Member_Mascot, mm_exe),        NF_FIELD(Member_Mascot, mm_vit),
                                        NF_FIELD(Member_Mascot, mm_str),        NF_FIELD(Member_Mascot, mm_mp),
                                        NF_FIELD(Member_Mascot, mm_capacity),   NF_FIELD(Member_Mascot, mm_intimate),
                                        NF_FIELD(Member_Mascot, mm_update),     NF_FIELD(Member_Mascot, mm_dead_time),
                                        NF_FIELD(Member_Mascot, mm_save_water), NF_FIELD(Member_Mascot, mm_save_muck),
                                        NF_FIELD(Member_Mascot, mm_last_exe),   NF_FIELD(Member_Mascot, mm_backup),
                                        NF_FIELD(Member_Mascot, mm_skin),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
