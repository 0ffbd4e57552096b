#include "model/Sys_Out.h"

const RecordDescriptor& Sys_Out::descriptor() {
    static const Sys_Out defaults;
    static const RecordDescriptor d("Sys_Out", &defaults,
                                    {
                                        NF_FIELD(Sys_Out, gu_id),
                                        NF_FIELD(Sys_Out, add_time),
                                        NF_FIELD(Sys_Out, mod_time),
                                        NF_FIELD(Sys_Out, so_event),
                                        NF_FIELD(Sys_Out, so_desc),
                                        NF_FIELD(Sys_Out, so_image),
                                        NF_FIELD(Sys_Out, so_link),
                                        NF_FIELD(Sys_Out, mf_map_code),
                                        NF_FIELD(Sys_Out, so_tool),
                                        NF_FIELD(Sys_Out, so_seed),
                                        NF_FIELD(Sys_Out, so_coin),
                                        NF_FIELD(Sys_Out, so_count),
                                        NF_FIELD(Sys_Out, so_weighting),
                                        NF_FIELD(Sys_Out, so_photo),
                                        NF_FIELD(Sys_Out, open_status),
                                        NF_FIELD(Sys_Out, so_mascot),
                                        NF_FIELD(Sys_Out, so_find),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
