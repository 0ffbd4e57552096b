#include "model/Sys_Work_Event.h"

const RecordDescriptor& Sys_Work_Event::descriptor() {
    static const Sys_Work_Event defaults;
    static const RecordDescriptor d("Sys_Work_Event", &defaults,
                                    {
                                        NF_FIELD(Sys_Work_Event, gu_id),
                                        NF_FIELD(Sys_Work_Event, add_time),
                                        NF_FIELD(Sys_Work_Event, mod_time),
                                        NF_FIELD(Sys_Work_Event, smm_work_code),
                                        NF_FIELD(Sys_Work_Event, smm_subject),
                                        NF_FIELD(Sys_Work_Event, mbr_id),
                                        NF_FIELD(Sys_Work_Event, mbr_imei),
                                    });
    return d;
}
