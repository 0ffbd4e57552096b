/*
 * Provides the shared field descriptor of Member_Purchase.
 */
#include "model/Member_Purchase.h"

const RecordDescriptor& Member_Purchase::descriptor() {
    // mp_kind is 0 here, outside the Kind values 1 to 6, and mp_result is Refused (4), not Bought
    // (0), so a purchase that nobody has answered doesn't read as a success.
    static const Member_Purchase defaults;
    static const RecordDescriptor d("Member_Purchase", &defaults,
                                    {
                                        NF_FIELD(Member_Purchase, mp_kind),
                                        NF_FIELD(Member_Purchase, mp_code),
                                        NF_FIELD(Member_Purchase, mp_count),
                                        NF_FIELD(Member_Purchase, mp_cost),
                                        NF_FIELD(Member_Purchase, mp_unit),
                                        NF_FIELD(Member_Purchase, mp_stock),
                                        NF_FIELD(Member_Purchase, mp_item),
                                        NF_FIELD(Member_Purchase, mp_result),
                                    });
    return d;
}
