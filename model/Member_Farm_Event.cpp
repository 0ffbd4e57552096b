#include "model/Member_Farm_Event.h"

const RecordDescriptor& Member_Farm_Event::descriptor() {
    static const Member_Farm_Event defaults;
    static const RecordDescriptor d("Member_Farm_Event", &defaults,
                                    {
                                        NF_FIELD(Member_Farm_Event, gu_id),
                                        NF_FIELD(Member_Farm_Event, add_time),
                                        NF_FIELD(Member_Farm_Event, mod_time),
                                        NF_FIELD(Member_Farm_Event, mf_gu_id),
                                        NF_FIELD(Member_Farm_Event, mfe_bug_intrusion_time),
                                        NF_FIELD(Member_Farm_Event, mfe_bug_leave_time),
                                        NF_FIELD(Member_Farm_Event, mfe_over),
                                        NF_FIELD(Member_Farm_Event, mfe_result),
                                        NF_FIELD(Member_Farm_Event, mfe_reduce_hp),
                                        NF_FIELD(Member_Farm_Event, mfe_bug_name),
                                        NF_FIELD(Member_Farm_Event, mfe_backup),
                                        NF_FIELD(Member_Farm_Event, mfe_reduce_fruit),
                                        NF_FIELD(Member_Farm_Event, mfe_fruit_name),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
