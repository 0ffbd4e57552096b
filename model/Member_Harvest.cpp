#include "model/Member_Harvest.h"

const RecordDescriptor& Member_Harvest::descriptor() {
    static const Member_Harvest defaults;
    static const RecordDescriptor d("Member_Harvest", &defaults,
                                    {
                                        NF_FIELD(Member_Harvest, gu_id),
                                        NF_FIELD(Member_Harvest, add_time),
                                        NF_FIELD(Member_Harvest, mod_time),
                                        NF_FIELD(Member_Harvest, mbr_gu_id),
                                        NF_FIELD(Member_Harvest, mh_code),
                                        NF_FIELD(Member_Harvest, mh_count, AsText),
                                        NF_FIELD(Member_Harvest, mh_dead),
                                        NF_FIELD(Member_Harvest, mh_backup),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
