#include "model/Member_Success.h"

const RecordDescriptor& Member_Success::descriptor() {
    static const Member_Success defaults;
    static const RecordDescriptor d("Member_Success", &defaults,
                                    {
                                        NF_FIELD(Member_Success, gu_id),
                                        NF_FIELD(Member_Success, add_time),
                                        NF_FIELD(Member_Success, mod_time),
                                        NF_FIELD(Member_Success, mbr_gu_id),
                                        NF_FIELD(Member_Success, ms_key),
                                        NF_FIELD(Member_Success, ms_use_key),
                                        NF_FIELD(Member_Success, ms_backup),
                                    });
    return d;
}
