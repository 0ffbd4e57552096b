/*
 * Lists the five members of Web_Rank for its record descriptor, which is built on the first call
 * along with the default instance it points to, then shared by later calls.
 */
#include "model/Web_Rank.h"

const RecordDescriptor& Web_Rank::descriptor() {
    static const Web_Rank defaults;
    static const RecordDescriptor d("Web_Rank", &defaults,
                                    {
                                        NF_FIELD(Web_Rank, Rank_Item),
                                        NF_FIELD(Web_Rank, Rank_ItemName),
                                        NF_FIELD(Web_Rank, Rank_Date),
                                        NF_FIELD(Web_Rank, Rank_Count),
                                        NF_FIELD(Web_Rank, Rank_List),
                                    });
    return d;
}
