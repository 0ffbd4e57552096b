/*
 * Describes a mail together with one player's marks on it, so the nested head and attachments sit
 * beside flat fields such as IsRead in a single descriptor.
 */
#include "model/Sys_Mail.h"

const RecordDescriptor& Sys_Mail::descriptor() {
    // Its read time is DefaultTime and its marks are false, as the header sets them.
    static const Sys_Mail defaults;
    static const RecordDescriptor d("Sys_Mail", &defaults,
                                    {
                                        NF_FIELD(Sys_Mail, SysMailMain),
                                        NF_FIELD(Sys_Mail, SysMailSubList),
                                        NF_FIELD(Sys_Mail, IsExpired),
                                        NF_FIELD(Sys_Mail, IsRead),
                                        NF_FIELD(Sys_Mail, ReadTime),
                                        NF_FIELD(Sys_Mail, MemberID),
                                        NF_FIELD(Sys_Mail, MemberName),
                                    });
    return d;
}
