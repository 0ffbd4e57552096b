/*
 * Describes one attachment of a system mail, with a descriptor shared by all callers and built at
 * the first call.
 */
#include "model/Sys_Mail_Sub.h"

const RecordDescriptor& Sys_Mail_Sub::descriptor() {
    static const Sys_Mail_Sub defaults;
    // The nine entries match the struct's members; sms_item, sms_item_name and sms_item_code are
    // three separate strings, so each needs its own entry.
    static const RecordDescriptor d("Sys_Mail_Sub", &defaults,
                                    {
                                        NF_FIELD(Sys_Mail_Sub, gu_id),
                                        NF_FIELD(Sys_Mail_Sub, add_time),
                                        NF_FIELD(Sys_Mail_Sub, mod_time),
                                        NF_FIELD(Sys_Mail_Sub, smm_gu_id),
                                        NF_FIELD(Sys_Mail_Sub, sms_expired),
                                        NF_FIELD(Sys_Mail_Sub, sms_item),
                                        NF_FIELD(Sys_Mail_Sub, sms_item_name),
                                        NF_FIELD(Sys_Mail_Sub, sms_item_code),
                                        NF_FIELD(Sys_Mail_Sub, sms_item_count),
                                    });
    return d;
}
