/*
 * Describes the fields of Member_Mascot_Skin and finds a skin's display name in a catalogue that
 * the caller passes in.
 */
#include "model/Member_Mascot_Skin.h"

const RecordDescriptor& Member_Mascot_Skin::descriptor() {
    static const Member_Mascot_Skin defaults;
    // skin_name is entered through derivedField because no data member stands behind it; the value
    // comes from the method below, which needs a catalogue.
    static const RecordDescriptor d("Member_Mascot_Skin", &defaults,
                                    {
                                        NF_FIELD(Member_Mascot_Skin, gu_id),
                                        NF_FIELD(Member_Mascot_Skin, add_time),
                                        NF_FIELD(Member_Mascot_Skin, mod_time),
                                        NF_FIELD(Member_Mascot_Skin, mbr_gu_id),
                                        NF_FIELD(Member_Mascot_Skin, mms_code),
                                        NF_FIELD(Member_Mascot_Skin, mms_count),
                                        NF_FIELD(Member_Mascot_Skin, mms_backup),
                                        derivedField("skin_name"),
                                    });
    return d;
}

std::string Member_Mascot_Skin::skin_name(const std::vector<Sys_Mascot_Skin>& catalogue) const {
    for (const Sys_Mascot_Skin& s : catalogue)
        if (s.sms_code == mms_code) return s.sms_name;
    // A matching entry with an empty sms_name gives the same result, so an empty name doesn't
    // prove that the code is unknown.
    return std::string();
}
