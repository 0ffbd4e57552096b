/*
 * Lists the fields of the app record for the strict JSON reading and writing in AppRecord.
 */
#include "model/AppRecordClass.h"

const RecordDescriptor& AppRecordClass::descriptor() {
    static const AppRecordClass defaults;
    static const RecordDescriptor d("AppRecordClass", &defaults,
                                    {
                                        NF_FIELD(AppRecordClass, QELtoken),
                                        NF_FIELD(AppRecordClass, CurrentLoginState),
                                        NF_FIELD(AppRecordClass, Member_Farm_Guid, EmptyTextIsEmptyGuid),
                                        NF_FIELD(AppRecordClass, SQLiteVersion),
                                        NF_FIELD(AppRecordClass, sound_effect),
                                        NF_FIELD(AppRecordClass, music),
                                        NF_FIELD(AppRecordClass, AppRecordFile),
                                        NF_FIELD(AppRecordClass, AppRecordSave),
                                    });
    return d;
}
