#include "model/Mbr_Mail.h"

const RecordDescriptor& Mbr_Mail::descriptor() {
    static const Mbr_Mail defaults;
    static const RecordDescriptor d("Mbr_Mail", &defaults,
                                    {
                                        NF_FIELD(Mbr_Mail, MbrMailMain),
                                        NF_FIELD(Mbr_Mail, MbrMailSubList),
                                        NF_FIELD(Mbr_Mail, IsExpired),
                                    });
    return d;
}
