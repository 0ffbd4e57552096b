#include "model/Sys_Tool.h"

const RecordDescriptor& Sys_Tool::descriptor() {
    static const Sys_Tool defaults;
    static const RecordDescriptor d("Sys_Tool", &defaults,
                                    {
                                        NF_FIELD(Sys_Tool, gu_id),
                                        NF_FIELD(Sys_Tool, add_time),
                                        NF_FIELD(Sys_Tool, mod_time),
                                        NF_FIELD(Sys_Tool, open_status),
                                        NF_FIELD(Sys_Tool, st_code),
                                        NF_FIELD(Sys_Tool, st_name),
                                        NF_FIELD(Sys_Tool, st_desc),
                                        NF_FIELD(Sys_Tool, st_value),
                                        NF_FIELD(Sys_Tool, st_unit),
                                        NF_FIELD(Sys_Tool, st_target),
                                        NF_FIELD(Sys_Tool, st_price),
                                        NF_FIELD(Sys_Tool, price_unit),
                                        NF_FIELD(Sys_Tool, st_show),
                                        NF_FIELD(Sys_Tool, st_random_index),
                                        NF_FIELD(Sys_Tool, st_random_weight),
                                        NF_FIELD(Sys_Tool, st_save_location),
                                        NF_FIELD(Sys_Tool, sort_number),
                                        NF_FIELD(Sys_Tool, ToEnum_PriceUnit, NotColumn),
                                        NF_FIELD(Sys_Tool, ToEnum_ToolUnit, NotColumn),
                                        NF_FIELD(Sys_Tool, ToEnum_GameTarget, NotColumn),
                                        NF_FIELD(Sys_Tool, IsSaveToMember, NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

void Sys_Tool::setNonData() {
    ToEnum_PriceUnit = Enum_PriceUnit::None;
    QelShare::CheckEnum(price_unit, ToEnum_PriceUnit);
    ToEnum_ToolUnit = Enum_ToolUnit::None;
    QelShare::CheckEnum(st_unit, ToEnum_ToolUnit);
    ToEnum_GameTarget = Enum_GameTarget::None;
    QelShare::CheckEnum(st_target, ToEnum_GameTarget);
    IsSaveToMember = st_save_location == 1;
}
