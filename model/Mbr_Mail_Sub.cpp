#include "model/Mbr_Mail_Sub.h"

const RecordDescriptor& Mbr_Mail_Sub::descriptor() {
    static const Mbr_Mail_Sub defaults;
    static const RecordDescriptor d("Mbr_Mail_Sub", &defaults,
                                    {
                                        NF_FIELD(Mbr_Mail_Sub, gu_id),
                                        NF_FIELD(Mbr_Mail_Sub, add_time),
                                        NF_FIELD(Mbr_Mail_Sub, mod_time),
                                        NF_FIELD(Mbr_Mail_Sub, mmm_gu_id),
                                        NF_FIELD(Mbr_Mail_Sub, mms_expired),
                                        NF_FIELD(Mbr_Mail_Sub, mms_item),
                                        NF_FIELD(Mbr_Mail_Sub, mms_item_name),
                                        NF_FIELD(Mbr_Mail_Sub, mms_item_code),
                                        NF_FIELD(Mbr_Mail_Sub, mms_item_count),
                                    });
    return d;
}
