#pragma once

#include "engine/core/Routine.h"
#include "state/DelayedUpload.h"

// The hub's delayed upload: rules mark the state dirty with a short deadline, and the
// farm-scene hub starts UpdateSqlite() on itself once the deadline has passed.
class earth_sql_upload {
public:
    earth_sql_upload() = delete;

    // The bookkeeping over the hub's SaveSqlOK and UpdateTophotonTime.
    static DelayedUpload& state();
    // Dirty with the deadline clock + delay.
    static void markDirty(float delay);
    // Only the deadline moves (a locked farm's gauge check).
    static void moveDeadline(float delay);
    // The trigger of the farm-scene hub's frame: true when it should start UpdateSqlite().
    static bool due();
    // One upload: the farms now, one frame later plots, creature, fruit, raids, tools and
    // the member record.
    static engine::Routine UpdateSqlite();
    static void reset();
};
