/*
 * Gives the farm map record its field descriptor, created once and returned by reference, so
 * callers share one object and need not free it.
 */
#include "model/Sys_Farm.h"

const RecordDescriptor& Sys_Farm::descriptor() {
    // A record with the header's initial values; it is a static because d receives its address,
    // and a plain local would be gone after the first call.
    static const Sys_Farm defaults;
    static const RecordDescriptor d("Sys_Farm", &defaults,
                                    {
                                        NF_FIELD(Sys_Farm, gu_id),
                                        NF_FIELD(Sys_Farm, add_time),
                                        NF_FIELD(Sys_Farm, mod_time),
                                        NF_FIELD(Sys_Farm, open_status),
                                        NF_FIELD(Sys_Farm, sf_area),
                                        NF_FIELD(Sys_Farm, sf_map_name),
                                        NF_FIELD(Sys_Farm, sf_map_code),
                                        NF_FIELD(Sys_Farm, sf_water),
                                        NF_FIELD(Sys_Farm, sf_muck),
                                        NF_FIELD(Sys_Farm, sort_number),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
