#include "model/Mbr_Mail_Main.h"

const RecordDescriptor& Mbr_Mail_Main::descriptor() {
    static const Mbr_Mail_Main defaults;
    static const RecordDescriptor d("Mbr_Mail_Main", &defaults,
                                    {
                                        NF_FIELD(Mbr_Mail_Main, from_gu_id),
                                        NF_FIELD(Mbr_Mail_Main, from_name),
                                        NF_FIELD(Mbr_Mail_Main, gu_id),
                                        NF_FIELD(Mbr_Mail_Main, add_time),
                                        NF_FIELD(Mbr_Mail_Main, mod_time),
                                        NF_FIELD(Mbr_Mail_Main, open_status),
                                        NF_FIELD(Mbr_Mail_Main, mbr_gu_id),
                                        NF_FIELD(Mbr_Mail_Main, mbr_name),
                                        NF_FIELD(Mbr_Mail_Main, mmm_type),
                                        NF_FIELD(Mbr_Mail_Main, mmm_subject),
                                        NF_FIELD(Mbr_Mail_Main, mmm_content),
                                        NF_FIELD(Mbr_Mail_Main, mmm_img),
                                        NF_FIELD(Mbr_Mail_Main, mmm_start),
                                        NF_FIELD(Mbr_Mail_Main, mmm_end),
                                        NF_FIELD(Mbr_Mail_Main, mmm_read),
                                        NF_FIELD(Mbr_Mail_Main, mmm_read_time),
                                        NF_FIELD(Mbr_Mail_Main, mmm_www),
                                    });
    return d;
}
