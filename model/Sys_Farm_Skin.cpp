/*
 * Describes the farm skin record and derives its price unit as an enum. The number price_unit is
 * the stored form, so setNonData has to run after that number is set or changed, otherwise
 * ToEnum_PriceUnit keeps its earlier value.
 */
#include "model/Sys_Farm_Skin.h"

const RecordDescriptor& Sys_Farm_Skin::descriptor() {
    static const Sys_Farm_Skin defaults;
    static const RecordDescriptor d("Sys_Farm_Skin", &defaults,
                                    {
                                        NF_FIELD(Sys_Farm_Skin, gu_id),
                                        NF_FIELD(Sys_Farm_Skin, add_time),
                                        NF_FIELD(Sys_Farm_Skin, mod_time),
                                        NF_FIELD(Sys_Farm_Skin, open_status),
                                        NF_FIELD(Sys_Farm_Skin, sort_number),
                                        NF_FIELD(Sys_Farm_Skin, sfs_code),
                                        NF_FIELD(Sys_Farm_Skin, sfs_name),
                                        NF_FIELD(Sys_Farm_Skin, sfs_desc),
                                        NF_FIELD(Sys_Farm_Skin, sfs_price),
                                        NF_FIELD(Sys_Farm_Skin, price_unit),
                                        NF_FIELD(Sys_Farm_Skin, sfs_show),
                                        NF_FIELD(Sys_Farm_Skin, ToEnum_PriceUnit, NotInJson | NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

// The reset comes first because CheckEnum leaves the target as it was for a number of no member;
// without it a reused record would keep the unit of its previous price_unit.
void Sys_Farm_Skin::setNonData() {
    ToEnum_PriceUnit = Enum_PriceUnit::None;
    QelShare::CheckEnum(price_unit, ToEnum_PriceUnit);
}
