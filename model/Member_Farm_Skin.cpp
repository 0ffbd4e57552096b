/*
 * Lists the fields of Member_Farm_Skin in one shared descriptor and looks up the catalogue row
 * that a record points to.
 */
#include "model/Member_Farm_Skin.h"

const RecordDescriptor& Member_Farm_Skin::descriptor() {
    // Stands before d, which takes its address: function statics are destroyed in reverse order,
    // so this one outlives d.
    static const Member_Farm_Skin defaults;
    static const RecordDescriptor d("Member_Farm_Skin", &defaults,
                                    {
                                        NF_FIELD(Member_Farm_Skin, gu_id),
                                        NF_FIELD(Member_Farm_Skin, add_time),
                                        NF_FIELD(Member_Farm_Skin, mod_time),
                                        NF_FIELD(Member_Farm_Skin, mbr_gu_id),
                                        NF_FIELD(Member_Farm_Skin, sfs_gu_id),
                                        NF_FIELD(Member_Farm_Skin, mfs_count),
                                        NF_FIELD(Member_Farm_Skin, mfs_backup),
                                        NF_FIELD(Member_Farm_Skin, Non_MemberFarmSkin, NotInJson | NotColumn),
                                    });
    return d;
}

bool Member_Farm_Skin::setNonData(CatalogueQuery& catalogue) {
    std::vector<Sys_Farm_Skin> rows;
    bool ok = catalogue.sysFarmSkinsById(sfs_gu_id, rows);
    // The optional is engaged on both branches, even after a failed query, so the dereference
    // below is valid.
    Non_MemberFarmSkin = ok && rows.size() == 1 ? std::move(rows.front()) : Sys_Farm_Skin();
    Non_MemberFarmSkin->setNonData();
    // True with zero matches too: it doesn't mean that a row was found.
    return ok;
}
