#pragma once

#include <cstdint>
#include <optional>

#include "model/CatalogueQuery.h"
#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Skill.h"

// A skill of the player.
struct Member_Skill {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    Guid sk_gu_id;
    std::int32_t mk_count = 0;
    std::int32_t mk_source = 0;
    DateTime mk_backup = QelShare::DefaultTime;
    std::optional<Sys_Skill> Non_SysSkill;

    // Fills Non_SysSkill with the catalogue row whose gu_id is sk_gu_id (a default row when there is
    // none or several) and fills that row's derived fields. False when the query itself failed.
    bool setNonData(CatalogueQuery& catalogue);

    friend bool operator==(const Member_Skill&, const Member_Skill&) = default;
    static const RecordDescriptor& descriptor();
};
