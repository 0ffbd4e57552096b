/*
 * Describes the creature skin record through one shared descriptor. Unlike the farm skin it has no
 * derived enum field, so there is no step to run after price_unit is set.
 */
#include "model/Sys_Mascot_Skin.h"

const RecordDescriptor& Sys_Mascot_Skin::descriptor() {
    static const Sys_Mascot_Skin defaults;
    // No table argument is passed here, whereas the farm skin's descriptor passes Local; the
    // constructor's default applies instead.
    static const RecordDescriptor d("Sys_Mascot_Skin", &defaults,
                                    {
                                        NF_FIELD(Sys_Mascot_Skin, gu_id),
                                        NF_FIELD(Sys_Mascot_Skin, add_time),
                                        NF_FIELD(Sys_Mascot_Skin, mod_time),
                                        NF_FIELD(Sys_Mascot_Skin, open_status),
                                        NF_FIELD(Sys_Mascot_Skin, sort_number),
                                        NF_FIELD(Sys_Mascot_Skin, sms_code),
                                        NF_FIELD(Sys_Mascot_Skin, sms_name),
                                        NF_FIELD(Sys_Mascot_Skin, sms_desc),
                                        NF_FIELD(Sys_Mascot_Skin, sms_price),
                                        NF_FIELD(Sys_Mascot_Skin, price_unit),
                                        NF_FIELD(Sys_Mascot_Skin, sms_show),
                                    });
    return d;
}
