#include "model/Member_Farm_Land.h"

const RecordDescriptor& Member_Farm_Land::descriptor() {
    static const Member_Farm_Land defaults;
    static const RecordDescriptor d("Member_Farm_Land", &defaults,
                                    {
                                        NF_FIELD(Member_Farm_Land, gu_id),
                                        NF_FIELD(Member_Farm_Land, add_time),
                                        NF_FIELD(Member_Farm_Land, mod_time),
                                        NF_FIELD(Member_Farm_Land, mf_gu_id),
                                        NF_FIELD(Member_Farm_Land, mfl_no),
                                        NF_FIELD(Member_Farm_Land, mfl_seed_code),
                                        NF_FIELD(Member_Farm_Land, mfl_seed_name),
                                        NF_FIELD(Member_Farm_Land, mfl_start_time),
                                        NF_FIELD(Member_Farm_Land, mfl_end_time),
                                        NF_FIELD(Member_Farm_Land, mfl_harvest_time),
                                        NF_FIELD(Member_Farm_Land, mfl_wither_time),
                                        NF_FIELD(Member_Farm_Land, mfl_bug_count),
                                        NF_FIELD(Member_Farm_Land, mfl_harvest_count),
                                        NF_FIELD(Member_Farm_Land, mfl_bug_loss),
                                        NF_FIELD(Member_Farm_Land, mfl_weather_loss),
                                        NF_FIELD(Member_Farm_Land, mfl_wither_loss),
                                        NF_FIELD(Member_Farm_Land, mfl_backup),
                                        NF_FIELD(Member_Farm_Land, mfl_dry_time),
                                        NF_FIELD(Member_Farm_Land, mfl_dmg_total),
                                        NF_FIELD(Member_Farm_Land, mfl_wet_time),
                                        NF_FIELD(Member_Farm_Land, mfl_wet_end_time),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
