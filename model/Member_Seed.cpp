/*
 * Lists the fields of Member_Seed in one shared descriptor and attaches the catalogue seed that a
 * stock refers to.
 */
#include "model/Member_Seed.h"

const RecordDescriptor& Member_Seed::descriptor() {
    static const Member_Seed defaults;
    static const RecordDescriptor d("Member_Seed", &defaults,
                                    {
                                        NF_FIELD(Member_Seed, gu_id),
                                        NF_FIELD(Member_Seed, add_time),
                                        NF_FIELD(Member_Seed, mod_time),
                                        NF_FIELD(Member_Seed, mbr_gu_id),
                                        NF_FIELD(Member_Seed, ss_gu_id),
                                        NF_FIELD(Member_Seed, ms_count, AsText),
                                        NF_FIELD(Member_Seed, ms_backup),
                                        NF_FIELD(Member_Seed, Non_SysSeed, NotInJson | NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

// A filled record no longer equals its unfilled copy, because the defaulted comparison includes
// Non_SysSeed.
bool Member_Seed::setNonData(CatalogueQuery& catalogue) {
    std::vector<Sys_Seed> rows;
    bool ok = catalogue.sysSeedsById(ss_gu_id, rows);
    // Two rows for one ss_gu_id count as no match: neither is taken, a default Sys_Seed goes in,
    // and the function still returns true.
    Non_SysSeed = ok && rows.size() == 1 ? std::move(rows.front()) : Sys_Seed();
    Non_SysSeed->setNonData();
    return ok;
}
