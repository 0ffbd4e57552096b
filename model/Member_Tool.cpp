#include "model/Member_Tool.h"

const RecordDescriptor& Member_Tool::descriptor() {
    static const Member_Tool defaults;
    static const RecordDescriptor d("Member_Tool", &defaults,
                                    {
                                        NF_FIELD(Member_Tool, gu_id),
                                        NF_FIELD(Member_Tool, add_time),
                                        NF_FIELD(Member_Tool, mod_time),
                                        NF_FIELD(Member_Tool, mbr_gu_id),
                                        NF_FIELD(Member_Tool, st_gu_id),
                                        NF_FIELD(Member_Tool, mt_count, AsText),
                                        NF_FIELD(Member_Tool, mt_source),
                                        NF_FIELD(Member_Tool, mt_backup),
                                        NF_FIELD(Member_Tool, Non_SysTool, NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

bool Member_Tool::setNonData(CatalogueQuery& catalogue) {
    std::vector<Sys_Tool> rows;
    bool ok = catalogue.sysToolsById(st_gu_id, rows);
    Non_SysTool = ok && rows.size() == 1 ? std::move(rows.front()) : Sys_Tool();
    Non_SysTool->setNonData();
    return ok;
}
