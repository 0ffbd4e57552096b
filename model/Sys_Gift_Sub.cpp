/*
 * Describes one fruit line of a gift's cost, using a single descriptor that is built on first use
 * and shared afterwards.
 */
#include "model/Sys_Gift_Sub.h"

const RecordDescriptor& Sys_Gift_Sub::descriptor() {
    static const Sys_Gift_Sub defaults;
    // Each member of the struct has its entry here, in the order of declaration; a renamed member
    // must be renamed in this list too.
    static const RecordDescriptor d("Sys_Gift_Sub", &defaults,
                                    {
                                        NF_FIELD(Sys_Gift_Sub, gu_id),
                                        NF_FIELD(Sys_Gift_Sub, add_time),
                                        NF_FIELD(Sys_Gift_Sub, mod_time),
                                        NF_FIELD(Sys_Gift_Sub, sgm_gu_id),
                                        NF_FIELD(Sys_Gift_Sub, sgs_small_code),
                                        NF_FIELD(Sys_Gift_Sub, sgs_small_count),
                                        NF_FIELD(Sys_Gift_Sub, sgs_fruit_name),
                                        NF_FIELD(Sys_Gift_Sub, sgs_fruit_count),
                                    });
    return d;
}
