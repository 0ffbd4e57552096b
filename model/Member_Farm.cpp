#include "model/Member_Farm.h"

const RecordDescriptor& Member_Farm::descriptor() {
    static const Member_Farm defaults;
    static const RecordDescriptor d("Member_Farm", &defaults,
                                    {
                                        NF_FIELD(Member_Farm, gu_id),
                                        NF_FIELD(Member_Farm, add_time),
                                        NF_FIELD(Member_Farm, mod_time),
                                        NF_FIELD(Member_Farm, mbr_gu_id),
                                        NF_FIELD(Member_Farm, mf_area),
                                        NF_FIELD(Member_Farm, mf_map_code),
                                        NF_FIELD(Member_Farm, mf_map_name),
                                        NF_FIELD(Member_Farm, mf_water),
                                        NF_FIELD(Member_Farm, mf_muck),
                                        NF_FIELD(Member_Farm, mf_unlock),
                                        NF_FIELD(Member_Farm, mf_backup),
                                        NF_FIELD(Member_Farm, mf_dry_time),
                                        NF_FIELD(Member_Farm, mf_wet_time),
                                        NF_FIELD(Member_Farm, mf_weather_time),
                                        NF_FIELD(Member_Farm, mf_gift_time),
                                        NF_FIELD(Member_Farm, mf_update_time),
                                        NF_FIELD(Member_Farm, mf_skin),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
