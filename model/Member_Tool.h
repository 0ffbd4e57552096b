#pragma once

#include <cstdint>
#include <optional>

#include "model/CatalogueQuery.h"
#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Tool.h"

// A stock of one catalogue prop from one source (mt_source, an Enum_GameSource number).
struct Member_Tool {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    Guid st_gu_id;
    std::int32_t mt_count = 0;
    std::int32_t mt_source = 0;
    DateTime mt_backup = QelShare::DefaultTime;
    std::optional<Sys_Tool> Non_SysTool;

    // Fills Non_SysTool with the catalogue row whose gu_id is st_gu_id (a default row when there is
    // none or several) and fills that row's derived fields. False when the query itself failed.
    bool setNonData(CatalogueQuery& catalogue);

    friend bool operator==(const Member_Tool&, const Member_Tool&) = default;
    static const RecordDescriptor& descriptor();
};
