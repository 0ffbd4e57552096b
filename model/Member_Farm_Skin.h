#pragma once

#include <cstdint>
#include <optional>

#include "model/CatalogueQuery.h"
#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Farm_Skin.h"

// A farm skin the player owns.
struct Member_Farm_Skin {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    Guid sfs_gu_id;
    std::int32_t mfs_count = 0;
    DateTime mfs_backup = QelShare::DefaultTime;
    std::optional<Sys_Farm_Skin> Non_MemberFarmSkin;

    // Fills Non_MemberFarmSkin with the catalogue row whose gu_id is sfs_gu_id (a default row when there is
    // none or several) and fills that row's derived fields. False when the query itself failed.
    bool setNonData(CatalogueQuery& catalogue);

    friend bool operator==(const Member_Farm_Skin&, const Member_Farm_Skin&) = default;
    static const RecordDescriptor& descriptor();
};
