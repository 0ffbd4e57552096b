/*
 * Provides the shared field descriptor of Member_HouseSkin.
 */
#include "model/Member_HouseSkin.h"

const RecordDescriptor& Member_HouseSkin::descriptor() {
    static const Member_HouseSkin defaults;
    // The construction runs once even if several threads make the first call together, as the
    // language guarantees for function statics.
    static const RecordDescriptor d("Member_HouseSkin", &defaults,
                                    {
                                        NF_FIELD(Member_HouseSkin, gu_id),
                                        NF_FIELD(Member_HouseSkin, add_time),
                                        NF_FIELD(Member_HouseSkin, mod_time),
                                        NF_FIELD(Member_HouseSkin, mbr_gu_id),
                                        NF_FIELD(Member_HouseSkin, mh_skin),
                                        NF_FIELD(Member_HouseSkin, mh_backup),
                                    });
    return d;
}
