#include "model/Sys_Skill.h"

const RecordDescriptor& Sys_Skill::descriptor() {
    static const Sys_Skill defaults;
    static const RecordDescriptor d("Sys_Skill", &defaults,
                                    {
                                        NF_FIELD(Sys_Skill, gu_id),
                                        NF_FIELD(Sys_Skill, add_time),
                                        NF_FIELD(Sys_Skill, mod_time),
                                        NF_FIELD(Sys_Skill, open_status),
                                        NF_FIELD(Sys_Skill, sk_code),
                                        NF_FIELD(Sys_Skill, sk_name),
                                        NF_FIELD(Sys_Skill, sk_desc),
                                        NF_FIELD(Sys_Skill, sk_value),
                                        NF_FIELD(Sys_Skill, sk_price),
                                        NF_FIELD(Sys_Skill, price_unit),
                                        NF_FIELD(Sys_Skill, sk_show),
                                        NF_FIELD(Sys_Skill, sort_number),
                                        NF_FIELD(Sys_Skill, ToEnum_PriceUnit, NotInJson | NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

void Sys_Skill::setNonData() {
    ToEnum_PriceUnit = Enum_PriceUnit::None;
    QelShare::CheckEnum(price_unit, ToEnum_PriceUnit);
}
