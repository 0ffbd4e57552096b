#include "net/NetStatics.h"

#include "net/QelPhoton_Manager.h"

namespace net {

void resetStatics() {
    QelPhoton_Manager::PhotonMgr.reset();
    QelPhoton_Manager::neighbours = {};
}

}  // namespace net
