/*
 * Describes a creature kind for code that handles records field by field. The descriptor is
 * assembled once from a default creature and the field list, marked as a Local table, and stays
 * unchanged because callers get it as a const reference.
 */
#include "model/Sys_Mascot.h"

const RecordDescriptor& Sys_Mascot::descriptor() {
    // Being const and without an initialiser, this line needs the header to give each plain number
    // a starting value.
    static const Sys_Mascot defaults;
    // The number fields look alike, so a wrong or missing name is easily overlooked; the nineteen
    // entries follow the order of the struct, which makes the two lists simple to compare.
    static const RecordDescriptor d("Sys_Mascot", &defaults,
                                    {
                                        NF_FIELD(Sys_Mascot, gu_id),
                                        NF_FIELD(Sys_Mascot, add_time),
                                        NF_FIELD(Sys_Mascot, mod_time),
                                        NF_FIELD(Sys_Mascot, open_status),
                                        NF_FIELD(Sys_Mascot, sm_code),
                                        NF_FIELD(Sys_Mascot, sm_style),
                                        NF_FIELD(Sys_Mascot, sm_style_desc),
                                        NF_FIELD(Sys_Mascot, sm_out_probability),
                                        NF_FIELD(Sys_Mascot, sm_strong_probability),
                                        NF_FIELD(Sys_Mascot, sm_sleep_probability),
                                        NF_FIELD(Sys_Mascot, sm_angry_probability),
                                        NF_FIELD(Sys_Mascot, sm_water_probability),
                                        NF_FIELD(Sys_Mascot, sm_muck_probability),
                                        NF_FIELD(Sys_Mascot, sm_vit),
                                        NF_FIELD(Sys_Mascot, sm_str),
                                        NF_FIELD(Sys_Mascot, sm_mp),
                                        NF_FIELD(Sys_Mascot, sm_capacity),
                                        NF_FIELD(Sys_Mascot, sm_name),
                                        NF_FIELD(Sys_Mascot, sort_number),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
