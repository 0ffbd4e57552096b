/*
 * Builds one descriptor for Member_Farm_Tool on the first call and hands out the same one on later
 * calls.
 */
#include "model/Member_Farm_Tool.h"

// A field added to the struct stays unknown to the descriptor until it gets an NF_FIELD line here,
// and nothing in this function reports a forgotten one.
const RecordDescriptor& Member_Farm_Tool::descriptor() {
    static const Member_Farm_Tool defaults;
    // Unlike Member_Friend or Member_Item, this record passes Table::Local as the last argument;
    // it sits after the long field list and is easily lost in a copy.
    static const RecordDescriptor d("Member_Farm_Tool", &defaults,
                                    {
                                        NF_FIELD(Member_Farm_Tool, gu_id),
                                        NF_FIELD(Member_Farm_Tool, add_time),
                                        NF_FIELD(Member_Farm_Tool, mod_time),
                                        NF_FIELD(Member_Farm_Tool, mf_gu_id),
                                        NF_FIELD(Member_Farm_Tool, st_gu_id),
                                        NF_FIELD(Member_Farm_Tool, mft_start_time),
                                        NF_FIELD(Member_Farm_Tool, mft_end_time),
                                        NF_FIELD(Member_Farm_Tool, mft_water_reduce),
                                        NF_FIELD(Member_Farm_Tool, mft_water),
                                        NF_FIELD(Member_Farm_Tool, mft_muck),
                                        NF_FIELD(Member_Farm_Tool, mft_reduce_time),
                                        NF_FIELD(Member_Farm_Tool, mft_backup),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
