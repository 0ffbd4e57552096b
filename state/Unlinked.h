#pragma once
// A server link that sends nothing and holds a member record of its own: the hub's rules use it
// while no link is registered, and headless tests override the uploads they count.
#include <vector>

#include "state/ports/QelPhoton_ManagerPort.h"

class Unlinked : public QelPhoton_ManagerPort {
public:
    Member_DataInfo& CurrentMemberData() override { return member; }
    void WriteMemberData() override {}
    void WriteMemberFarm(const std::vector<Member_Farm>&) override {}
    void WriteMemberFarmLand(const std::vector<Member_Farm_Land>&) override {}
    void WriteMemberFarmTool(const std::vector<Member_Farm_Tool>&) override {}
    void DelMemberFarmTool(const std::vector<Member_Farm_Tool>&) override {}
    void WriteMemberFarmEvent(const std::vector<Member_Farm_Event>&) override {}
    void DelMemberFarmEvent(const std::vector<Member_Farm_Event>&) override {}
    void WriteMemberSeed(const std::vector<Member_Seed>&) override {}
    void WriteMemberTool(const std::vector<Member_Tool>&) override {}
    void WriteMemberMascot(std::vector<Member_Mascot>&) override {}
    void WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>&) override {}
    void WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>&) override {}
    void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>&) override {}
    void DelMemberMascotEvent(const std::vector<Guid>&) override {}
    void WriteMemberHarvest(const std::vector<Member_Harvest>&) override {}
    void DelMemberHarvest(const std::vector<Member_Harvest>&) override {}
    void WriteMemberPurchase(const Member_Purchase&) override {}
    // An order write waits behind the loading overlay: without a link it goes at once, and says so.
    void WriteMemberGiftOrder(const Sys_Gift_Order&) override;
    void WriteSysMail(const Sys_Mail&) override {}
    void WriteMbrMail(const Mbr_Mail&) override {}
    Member_DataInfo member;
};
