#include "model/RankInfo.h"

const RecordDescriptor& RankInfo::descriptor() {
    static const RankInfo defaults;
    static const RecordDescriptor d("RankInfo", &defaults,
                                    {
                                        NF_FIELD(RankInfo, Rank_Sort),
                                        NF_FIELD(RankInfo, Member_Name),
                                        NF_FIELD(RankInfo, Member_Type),
                                        NF_FIELD(RankInfo, Member_Image),
                                        NF_FIELD(RankInfo, Member_FbId),
                                        NF_FIELD(RankInfo, Member_AuthID),
                                        NF_FIELD(RankInfo, Member_Level),
                                        NF_FIELD(RankInfo, Member_FarmCoin),
                                        NF_FIELD(RankInfo, Seed_Code),
                                        NF_FIELD(RankInfo, Seed_Name),
                                        NF_FIELD(RankInfo, Seed_Count),
                                    });
    return d;
}
