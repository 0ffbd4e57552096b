#pragma once
// The logged-in member's record: the server link's while there is one (a farm scene kept it
// across the scene loads), otherwise the hub's.
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"

namespace shell {

inline Member_DataInfo& currentMember() {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) return link->CurrentMemberData;
    return HubContext::member();
}

}  // namespace shell
