/*
 * Ends the loading overlay immediately, as no reply will follow.
 */
#include "state/Unlinked.h"

#include "state/earth_sql.h"

void Unlinked::WriteMemberGiftOrder(const Sys_Gift_Order&) { earth_sql::loadingFailed(); }
