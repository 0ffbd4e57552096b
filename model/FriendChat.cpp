/*
 * Lists the four members of a chat item under their JSON names, with a default item as the
 * reference for unset values, built once on first use.
 */
#include "model/FriendChat.h"

const RecordDescriptor& FriendChat::descriptor() {
    static const FriendChat defaults;
    static const RecordDescriptor d("FriendChat", &defaults,
                                    {
                                        NF_FIELD(FriendChat, SendID),
                                        NF_FIELD(FriendChat, FriendID),
                                        NF_FIELD(FriendChat, Contant),
                                        NF_FIELD(FriendChat, Read),
                                    });
    return d;
}
