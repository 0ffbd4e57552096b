/*
 * Describes the head of a system mail. The descriptor comes from a default head and the field list
 * on the first call, and each later call returns the same reference.
 */
#include "model/Sys_Mail_Main.h"

const RecordDescriptor& Sys_Mail_Main::descriptor() {
    static const Sys_Mail_Main defaults;
    // Takes the address of defaults, not a temporary, so the object behind that address exists for
    // as long as the descriptor does. The list covers the struct's twelve members.
    static const RecordDescriptor d("Sys_Mail_Main", &defaults,
                                    {
                                        NF_FIELD(Sys_Mail_Main, gu_id),
                                        NF_FIELD(Sys_Mail_Main, add_time),
                                        NF_FIELD(Sys_Mail_Main, mod_time),
                                        NF_FIELD(Sys_Mail_Main, open_status),
                                        NF_FIELD(Sys_Mail_Main, smm_type),
                                        NF_FIELD(Sys_Mail_Main, smm_subject),
                                        NF_FIELD(Sys_Mail_Main, smm_content),
                                        NF_FIELD(Sys_Mail_Main, smm_img),
                                        NF_FIELD(Sys_Mail_Main, smm_start),
                                        NF_FIELD(Sys_Mail_Main, smm_end),
                                        NF_FIELD(Sys_Mail_Main, smm_www),
                                        NF_FIELD(Sys_Mail_Main, smm_work_code),
                                    });
    return d;
}
