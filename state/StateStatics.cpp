/*
 * Runs the reset of each owner in turn, because the static state is spread over several classes.
 */
#include "state/StateStatics.h"

#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_strips.h"
#include "state/earth_sql_upload.h"

namespace state {

void resetStatics() {
    earth_sql::reset();
    earth_sql_upload::reset();
    earth_sql_creature::decay().reset();
    earth_sql_strips::reset();
    HubContext::reset();
}

}  // namespace state
