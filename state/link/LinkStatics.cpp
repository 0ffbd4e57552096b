/*
 * Resets earth_sql_link first, then the one shared QelPhoton_ManagerLink.
 */
#include "state/link/LinkStatics.h"

#include "state/link/QelPhoton_ManagerLink.h"
#include "state/link/earth_sql_link.h"

namespace state {

void resetLinkStatics() {
    earth_sql_link::reset();
    QelPhoton_ManagerLink::instance().reset();
}

}  // namespace state
