/*
 * Provides the shared field descriptor of Member_House_Item.
 */
#include "model/Member_House_Item.h"

const RecordDescriptor& Member_House_Item::descriptor() {
    // In this default record mhi_pos is an empty string, not "0,0,0", so it has no coordinates to
    // split.
    static const Member_House_Item defaults;
    // The record name is a separate string literal, which renaming the struct wouldn't change.
    static const RecordDescriptor d("Member_House_Item", &defaults,
                                    {
                                        NF_FIELD(Member_House_Item, gu_id),
                                        NF_FIELD(Member_House_Item, add_time),
                                        NF_FIELD(Member_House_Item, mod_time),
                                        NF_FIELD(Member_House_Item, mbr_gu_id),
                                        NF_FIELD(Member_House_Item, mhi_code),
                                        NF_FIELD(Member_House_Item, mhi_pos),
                                        NF_FIELD(Member_House_Item, mhi_backup),
                                    });
    return d;
}
