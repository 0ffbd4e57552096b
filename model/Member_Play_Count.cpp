/*
 * Provides the shared field descriptor of Member_Play_Count.
 */
#include "model/Member_Play_Count.h"

const RecordDescriptor& Member_Play_Count::descriptor() {
    // Static and not a temporary, because d is given its address and itself lives until the
    // program ends.
    static const Member_Play_Count defaults;
    static const RecordDescriptor d("Member_Play_Count", &defaults,
                                    {
                                        NF_FIELD(Member_Play_Count, gu_id),
                                        NF_FIELD(Member_Play_Count, add_time),
                                        NF_FIELD(Member_Play_Count, mod_time),
                                        NF_FIELD(Member_Play_Count, mbr_gu_id),
                                        NF_FIELD(Member_Play_Count, mpc_count),
                                        NF_FIELD(Member_Play_Count, mpc_start_restore),
                                        NF_FIELD(Member_Play_Count, mpc_backup),
                                    });
    // Returned as a reference to const, so callers share the one descriptor without a copy.
    return d;
}
