/*
 * Describes the fields of AI_Mood to the record code, by name and with a default value for each.
 * The one descriptor is built on the first call and shared by later ones.
 */
#include "model/AI_Mood.h"

const RecordDescriptor& AI_Mood::descriptor() {
    // The descriptor is given this object's address, so it must be static and come first: it is
    // then built before the descriptor and destroyed after it.
    static const AI_Mood defaults;
    static const RecordDescriptor d("AI_Mood", &defaults,
                                    {
                                        NF_FIELD(AI_Mood, gu_id),
                                        NF_FIELD(AI_Mood, add_time),
                                        NF_FIELD(AI_Mood, mod_time),
                                        NF_FIELD(AI_Mood, am_place),
                                        NF_FIELD(AI_Mood, am_status),
                                        NF_FIELD(AI_Mood, am_level),
                                        NF_FIELD(AI_Mood, am_txt),
                                        NF_FIELD(AI_Mood, open_status),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}
