/*
 * Describes a whole gift, whose first two fields are themselves a record and a list of records
 * with descriptors of their own.
 */
#include "model/Sys_Gift.h"

const RecordDescriptor& Sys_Gift::descriptor() {
    static const Sys_Gift defaults;
    static const RecordDescriptor d("Sys_Gift", &defaults,
                                    {
                                        NF_FIELD(Sys_Gift, SysGiftMain),
                                        NF_FIELD(Sys_Gift, SysGiftSubList),
                                        NF_FIELD(Sys_Gift, GiftOrderCount),
                                    });
    return d;
}
