#pragma once

#include "state/ports/QelPhoton_ManagerPort.h"

// The hub's rules reach the server link through this: the member record the link holds
// and its uploads. While the hub holds no link the member record is a local one and the
// uploads go nowhere.
class QelPhoton_ManagerLink final : public QelPhoton_ManagerPort {
public:
    static QelPhoton_ManagerLink& instance();

    Member_DataInfo& CurrentMemberData() override;
    void WriteMemberData() override;
    void WriteMemberFarm(const std::vector<Member_Farm>& list) override;
    void WriteMemberFarmLand(const std::vector<Member_Farm_Land>& list) override;
    void WriteMemberFarmTool(const std::vector<Member_Farm_Tool>& list) override;
    void DelMemberFarmTool(const std::vector<Member_Farm_Tool>& list) override;
    void WriteMemberFarmEvent(const std::vector<Member_Farm_Event>& list) override;
    void DelMemberFarmEvent(const std::vector<Member_Farm_Event>& list) override;
    void WriteMemberSeed(const std::vector<Member_Seed>& list) override;
    void WriteMemberTool(const std::vector<Member_Tool>& list) override;
    void WriteMemberMascot(std::vector<Member_Mascot>& list) override;
    void WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>& list) override;
    void WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>& list) override;
    void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& list) override;
    void DelMemberMascotEvent(const std::vector<Guid>& list) override;
    void WriteMemberHarvest(const std::vector<Member_Harvest>& list) override;
    void DelMemberHarvest(const std::vector<Member_Harvest>& list) override;
    void WriteMemberPurchase(const Member_Purchase& purchase) override;
    void WriteMemberGiftOrder(const Sys_Gift_Order& order) override;
    void WriteSysMail(const Sys_Mail& mail) override;
    void WriteMbrMail(const Mbr_Mail& mail) override;

    // A fresh local member record (tests).
    void reset() { unlinked_ = Member_DataInfo(); }

private:
    Member_DataInfo unlinked_;
};
