#pragma once
// A server link for headless tests that holds the member record and sends nothing; a fixture
// overrides the uploads it wants to count or keep.
#include <string>
#include <vector>

#include "model/Guid.h"
#include "state/ports/QelPhoton_ManagerPort.h"

namespace testsupport {

struct QuietLink : QelPhoton_ManagerPort {
    Member_DataInfo member;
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
    void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>&) override {}
    void WriteMemberHarvest(const std::vector<Member_Harvest>&) override {}
    void DelMemberHarvest(const std::vector<Member_Harvest>&) override {}
};

// A record id from its text form (fixtures name their records by fixed ids).
inline Guid guid(const std::string& text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

}  // namespace testsupport
