#pragma once

#include <vector>

#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Purchase.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "model/Sys_Gift_Order.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"

// What the hub's rules use of the server link: the member record it holds and the member
// uploads and deletions. Each call sends the list as it stands; outcomes come back on the
// link's status callback.
class QelPhoton_ManagerPort {
public:
    virtual ~QelPhoton_ManagerPort() = default;
    virtual Member_DataInfo& CurrentMemberData() = 0;
    virtual void WriteMemberData() = 0;
    virtual void WriteMemberFarm(const std::vector<Member_Farm>& list) = 0;
    virtual void WriteMemberFarmLand(const std::vector<Member_Farm_Land>& list) = 0;
    virtual void WriteMemberFarmTool(const std::vector<Member_Farm_Tool>& list) = 0;
    virtual void DelMemberFarmTool(const std::vector<Member_Farm_Tool>& list) = 0;
    virtual void WriteMemberFarmEvent(const std::vector<Member_Farm_Event>& list) = 0;
    virtual void DelMemberFarmEvent(const std::vector<Member_Farm_Event>& list) = 0;
    virtual void WriteMemberSeed(const std::vector<Member_Seed>& list) = 0;
    virtual void WriteMemberTool(const std::vector<Member_Tool>& list) = 0;
    virtual void WriteMemberMascot(std::vector<Member_Mascot>& list) = 0;
    virtual void WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>& list) = 0;
    virtual void WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>& list) = 0;
    virtual void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& list) = 0;
    virtual void DelMemberMascotEvent(const std::vector<Guid>& list) = 0;
    virtual void WriteMemberHarvest(const std::vector<Member_Harvest>& list) = 0;
    virtual void DelMemberHarvest(const std::vector<Member_Harvest>& list) = 0;
    // A grocery purchase, which the server checks against its catalogue and balance.
    virtual void WriteMemberPurchase(const Member_Purchase& purchase) = 0;
    // A gift exchange order, new (status 1) or changed; the server answers with the stored one.
    virtual void WriteMemberGiftOrder(const Sys_Gift_Order& order) = 0;
    // A mail's read or taken mark (events 82 and 83).
    virtual void WriteSysMail(const Sys_Mail& mail) = 0;
    virtual void WriteMbrMail(const Mbr_Mail& mail) = 0;
};
