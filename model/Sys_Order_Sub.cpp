/*
 * Describes one fruit line of an exchange order, with the same shape of fields as a gift's cost
 * line but a record name and descriptor of its own.
 */
#include "model/Sys_Order_Sub.h"

const RecordDescriptor& Sys_Order_Sub::descriptor() {
    // Supplies the starting values of a line, namely DefaultTime for both times and 0 for both
    // counts.
    static const Sys_Order_Sub defaults;
    static const RecordDescriptor d("Sys_Order_Sub", &defaults,
                                    {
                                        NF_FIELD(Sys_Order_Sub, gu_id),
                                        NF_FIELD(Sys_Order_Sub, add_time),
                                        NF_FIELD(Sys_Order_Sub, mod_time),
                                        NF_FIELD(Sys_Order_Sub, som_gu_id),
                                        NF_FIELD(Sys_Order_Sub, sos_small_code),
                                        NF_FIELD(Sys_Order_Sub, sos_small_count),
                                        NF_FIELD(Sys_Order_Sub, sos_fruit_name),
                                        NF_FIELD(Sys_Order_Sub, sos_fruit_count),
                                    });
    return d;
}
