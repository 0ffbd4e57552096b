#pragma once

#include <memory>
#include <vector>

#include "model/GuidListMap.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Tool.h"
#include "model/Sys_Gift_Order.h"

// The player's member tables as the start-up download received them; each download step
// replaces one field. The seed list is one shared container: the state hub holds the same one,
// so a change through either is seen through both.
struct Member_GameInfo {
    std::vector<Member_Farm> MemberFarmList;
    GuidListMap<Member_Farm_Tool> MemberFarmToolDic;
    GuidListMap<Member_Farm_Event> MemberFarmEventDic;
    GuidListMap<Member_Farm_Land> MemberFarmLandDic;
    std::shared_ptr<std::vector<Member_Seed>> MemberSeedList = std::make_shared<std::vector<Member_Seed>>();
    std::vector<Member_Tool> MemberToolList;
    std::vector<Member_Skill> MemberSkillList;
    std::vector<Member_Mascot> MemberMascotList;
    std::vector<Member_Mascot_Event> MemberMascotEventList;
    std::vector<Member_Harvest> MemberHarvestList;
    std::vector<Sys_Gift_Order> MemberGiftOrderList;
};
