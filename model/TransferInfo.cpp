/*
 * Describes the four members of TransferInfo for code that handles records generically. The
 * descriptor is built on the first call, together with a default instance it points to, and reused
 * afterwards.
 */
#include "model/TransferInfo.h"

const RecordDescriptor& TransferInfo::descriptor() {
    static const TransferInfo defaults;
    static const RecordDescriptor d("TransferInfo", &defaults,
                                    {
                                        NF_FIELD(TransferInfo, result),
                                        NF_FIELD(TransferInfo, time),
                                        NF_FIELD(TransferInfo, data),
                                        NF_FIELD(TransferInfo, status),
                                    });
    return d;
}
