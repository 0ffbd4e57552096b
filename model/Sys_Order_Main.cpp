/*
 * Describes the head of an exchange order, including the recipient's details and the state. The
 * descriptor is built on the first call and returned by reference from then on; the whole order
 * nests this head as one field.
 */
#include "model/Sys_Order_Main.h"

const RecordDescriptor& Sys_Order_Main::descriptor() {
    static const Sys_Order_Main defaults;
    // A member missing from this list would still be compared by operator==, yet the descriptor
    // would not know it, so the struct and the list have to change together.
    static const RecordDescriptor d("Sys_Order_Main", &defaults,
                                    {
                                        NF_FIELD(Sys_Order_Main, gu_id),
                                        NF_FIELD(Sys_Order_Main, add_time),
                                        NF_FIELD(Sys_Order_Main, mod_time),
                                        NF_FIELD(Sys_Order_Main, mbr_gu_id),
                                        NF_FIELD(Sys_Order_Main, som_no),
                                        NF_FIELD(Sys_Order_Main, som_path),
                                        NF_FIELD(Sys_Order_Main, som_gift_code),
                                        NF_FIELD(Sys_Order_Main, som_gift_name),
                                        NF_FIELD(Sys_Order_Main, som_count),
                                        NF_FIELD(Sys_Order_Main, som_price),
                                        NF_FIELD(Sys_Order_Main, som_name),
                                        NF_FIELD(Sys_Order_Main, som_address),
                                        NF_FIELD(Sys_Order_Main, som_phone),
                                        NF_FIELD(Sys_Order_Main, som_status),
                                    });
    return d;
}
