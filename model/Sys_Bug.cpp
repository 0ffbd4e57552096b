/*
 * Describes the pest record to code that works on fields by name. The descriptor is built on the
 * first call from a default record and the field list, and is then shared by later callers.
 */
#include "model/Sys_Bug.h"

const RecordDescriptor& Sys_Bug::descriptor() {
    static const Sys_Bug defaults;
    // The list names the struct's members one by one, so a new member stays unknown to the
    // descriptor until it is added here as well.
    static const RecordDescriptor d("Sys_Bug", &defaults,
                                    {
                                        NF_FIELD(Sys_Bug, gu_id),
                                        NF_FIELD(Sys_Bug, add_time),
                                        NF_FIELD(Sys_Bug, mod_time),
                                        NF_FIELD(Sys_Bug, open_status),
                                        NF_FIELD(Sys_Bug, sb_code),
                                        NF_FIELD(Sys_Bug, sb_name),
                                        NF_FIELD(Sys_Bug, sb_introduction),
                                        NF_FIELD(Sys_Bug, sb_atk),
                                        NF_FIELD(Sys_Bug, sb_hp),
                                        NF_FIELD(Sys_Bug, sb_show_probability),
                                        NF_FIELD(Sys_Bug, sort_number),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
