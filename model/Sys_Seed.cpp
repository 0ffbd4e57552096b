#include "model/Sys_Seed.h"

const RecordDescriptor& Sys_Seed::descriptor() {
    static const Sys_Seed defaults;
    static const RecordDescriptor d("Sys_Seed", &defaults,
                                    {
                                        NF_FIELD(Sys_Seed, gu_id),
                                        NF_FIELD(Sys_Seed, add_time),
                                        NF_FIELD(Sys_Seed, ss_odds),
                                        NF_FIELD(Sys_Seed, ss_old_odds),
                                        NF_FIELD(Sys_Seed, mod_time),
                                        NF_FIELD(Sys_Seed, open_status),
                                        NF_FIELD(Sys_Seed, ss_code),
                                        NF_FIELD(Sys_Seed, ss_name),
                                        NF_FIELD(Sys_Seed, ss_grow_length),
                                        NF_FIELD(Sys_Seed, ss_harvest_length),
                                        NF_FIELD(Sys_Seed, ss_harvest_count),
                                        NF_FIELD(Sys_Seed, ss_wither_length),
                                        NF_FIELD(Sys_Seed, ss_bug_count),
                                        NF_FIELD(Sys_Seed, ss_feed),
                                        NF_FIELD(Sys_Seed, ss_price),
                                        NF_FIELD(Sys_Seed, price_unit),
                                        NF_FIELD(Sys_Seed, ss_close_txt),
                                        NF_FIELD(Sys_Seed, ss_desc),
                                        NF_FIELD(Sys_Seed, sort_number),
                                        NF_FIELD(Sys_Seed, ToEnum_PriceUnit, NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

void Sys_Seed::setNonData() {
    ToEnum_PriceUnit = Enum_PriceUnit::None;
    QelShare::CheckEnum(price_unit, ToEnum_PriceUnit);
}
