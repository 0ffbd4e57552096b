#include "model/Sys_Weather_Event.h"

const RecordDescriptor& Sys_Weather_Event::descriptor() {
    static const Sys_Weather_Event defaults;
    static const RecordDescriptor d("Sys_Weather_Event", &defaults,
                                    {
                                        NF_FIELD(Sys_Weather_Event, gu_id),
                                        NF_FIELD(Sys_Weather_Event, add_time),
                                        NF_FIELD(Sys_Weather_Event, mod_time),
                                        NF_FIELD(Sys_Weather_Event, open_status),
                                        NF_FIELD(Sys_Weather_Event, swe_area),
                                        NF_FIELD(Sys_Weather_Event, swe_event),
                                        NF_FIELD(Sys_Weather_Event, swe_start),
                                        NF_FIELD(Sys_Weather_Event, swe_end),
                                        NF_FIELD(Sys_Weather_Event, swe_water),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
