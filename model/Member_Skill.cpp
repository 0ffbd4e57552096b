/*
 * Lists the fields of Member_Skill in one shared descriptor and attaches the catalogue skill that
 * sk_gu_id refers to.
 */
#include "model/Member_Skill.h"

const RecordDescriptor& Member_Skill::descriptor() {
    static const Member_Skill defaults;
    // Non_SysSkill is flagged NotColumn alone, while Non_SysSeed in Member_Seed also has
    // NotInJson; copying that line here would change the flags of this record.
    static const RecordDescriptor d("Member_Skill", &defaults,
                                    {
                                        NF_FIELD(Member_Skill, gu_id),
                                        NF_FIELD(Member_Skill, add_time),
                                        NF_FIELD(Member_Skill, mod_time),
                                        NF_FIELD(Member_Skill, mbr_gu_id),
                                        NF_FIELD(Member_Skill, sk_gu_id),
                                        NF_FIELD(Member_Skill, mk_count),
                                        NF_FIELD(Member_Skill, mk_source),
                                        NF_FIELD(Member_Skill, mk_backup),
                                        NF_FIELD(Member_Skill, Non_SysSkill, NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

bool Member_Skill::setNonData(CatalogueQuery& catalogue) {
    std::vector<Sys_Skill> rows;
    bool ok = catalogue.sysSkillsById(sk_gu_id, rows);
    // The condition comes first, so front() is reached only with exactly one row; on an empty
    // vector it would be undefined. Moving out of rows costs nothing later, as the vector is
    // dropped on return.
    Non_SysSkill = ok && rows.size() == 1 ? std::move(rows.front()) : Sys_Skill();
    Non_SysSkill->setNonData();
    return ok;
}
