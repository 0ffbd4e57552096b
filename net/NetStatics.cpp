/*
 * Puts the link's shared statics back to their empty state, so nothing carries over between tests.
 */
#include "net/NetStatics.h"

#include "net/ConnectRetry.h"
#include "net/PhotonView.h"
#include "net/QelPhoton_Manager.h"

namespace net {

void resetStatics() {
    QelPhoton_Manager::PhotonMgr.reset();
    QelPhoton_Manager::neighbours = {};
    PhotonView::views.clear();
    ConnectRetry::link = {};
}

}  // namespace net
