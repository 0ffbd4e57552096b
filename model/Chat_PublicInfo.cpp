/*
 * Builds the record descriptor for a public chat line on the first call and returns the same
 * object afterwards.
 */
#include "model/Chat_PublicInfo.h"

const RecordDescriptor& Chat_PublicInfo::descriptor() {
    // Static because the descriptor is given its address, and declared first so it exists before
    // the descriptor.
    static const Chat_PublicInfo defaults;
    static const RecordDescriptor d("Chat_PublicInfo", &defaults,
                                    {
                                        NF_FIELD(Chat_PublicInfo, ChatTime),
                                        NF_FIELD(Chat_PublicInfo, ChatContent),
                                        NF_FIELD(Chat_PublicInfo, MemberAlias),
                                        NF_FIELD(Chat_PublicInfo, MemberID),
                                        NF_FIELD(Chat_PublicInfo, MemberImg),
                                    });
    return d;
}
