/*
 * Provides the shared field descriptor of Member_Item.
 */
#include "model/Member_Item.h"

const RecordDescriptor& Member_Item::descriptor() {
    // A const object without an initialiser compiles only while its members have defaults of their
    // own: a new std::int32_t field needs its "= 0", or this line is rejected.
    static const Member_Item defaults;
    static const RecordDescriptor d("Member_Item", &defaults,
                                    {
                                        NF_FIELD(Member_Item, gu_id),
                                        NF_FIELD(Member_Item, add_time),
                                        NF_FIELD(Member_Item, mod_time),
                                        NF_FIELD(Member_Item, mbr_gu_id),
                                        NF_FIELD(Member_Item, mi_grass),
                                        NF_FIELD(Member_Item, mi_wood),
                                        NF_FIELD(Member_Item, mi_iron),
                                        NF_FIELD(Member_Item, mi_copper),
                                        NF_FIELD(Member_Item, mi_rock),
                                        NF_FIELD(Member_Item, mi_house),
                                        NF_FIELD(Member_Item, mi_backup),
                                    });
    // Each call returns the same object, so two results can be compared by address.
    return d;
}
