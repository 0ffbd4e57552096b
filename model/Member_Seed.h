#pragma once

#include <cstdint>
#include <optional>

#include "model/CatalogueQuery.h"
#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Seed.h"

// A stock of one catalogue seed.
struct Member_Seed {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    Guid ss_gu_id;
    std::int32_t ms_count = 0;
    DateTime ms_backup = QelShare::DefaultTime;
    std::optional<Sys_Seed> Non_SysSeed;

    // Fills Non_SysSeed with the catalogue row whose gu_id is ss_gu_id (a default row when there is
    // none or several) and fills that row's derived fields. False when the query itself failed.
    bool setNonData(CatalogueQuery& catalogue);

    friend bool operator==(const Member_Seed&, const Member_Seed&) = default;
    static const RecordDescriptor& descriptor();
};
