/*
 * Describes the head of a gift entry through one descriptor, built when first asked for and kept
 * until the program ends. The gift record that nests this head has a separate descriptor.
 */
#include "model/Sys_Gift_Main.h"

const RecordDescriptor& Sys_Gift_Main::descriptor() {
    // Built before d, and so destroyed after it, which keeps the address handed to d valid for the
    // whole life of d.
    static const Sys_Gift_Main defaults;
    // The initialisation runs once even if several threads make the first call together; the
    // others wait until it is done.
    static const RecordDescriptor d("Sys_Gift_Main", &defaults,
                                    {
                                        NF_FIELD(Sys_Gift_Main, gu_id),
                                        NF_FIELD(Sys_Gift_Main, add_time),
                                        NF_FIELD(Sys_Gift_Main, mod_time),
                                        NF_FIELD(Sys_Gift_Main, open_status),
                                        NF_FIELD(Sys_Gift_Main, sgm_start),
                                        NF_FIELD(Sys_Gift_Main, sgm_end),
                                        NF_FIELD(Sys_Gift_Main, sgm_path),
                                        NF_FIELD(Sys_Gift_Main, sgm_code),
                                        NF_FIELD(Sys_Gift_Main, sgm_name),
                                        NF_FIELD(Sys_Gift_Main, sgm_total),
                                        NF_FIELD(Sys_Gift_Main, sgm_cost),
                                        NF_FIELD(Sys_Gift_Main, sgm_probability),
                                        NF_FIELD(Sys_Gift_Main, sgm_desc),
                                        NF_FIELD(Sys_Gift_Main, sgm_link),
                                        NF_FIELD(Sys_Gift_Main, sgm_ship_desc),
                                        NF_FIELD(Sys_Gift_Main, sgm_type),
                                    });
    return d;
}
