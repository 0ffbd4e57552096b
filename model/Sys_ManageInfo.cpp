/*
 * Describes the server's control record and fills the fields that follow from others. Those
 * derived fields are listed in the descriptor without flags, unlike the enum field of
 * Sys_Farm_Skin. After a change to LoginGiftStatus or the Android versions, setNonData has to run
 * again.
 */
#include "model/Sys_ManageInfo.h"

const RecordDescriptor& Sys_ManageInfo::descriptor() {
    static const Sys_ManageInfo defaults;
    static const RecordDescriptor d("Sys_ManageInfo", &defaults,
                                    {
                                        NF_FIELD(Sys_ManageInfo, GamePause),
                                        NF_FIELD(Sys_ManageInfo, GamePause_Txt),
                                        NF_FIELD(Sys_ManageInfo, IOS_GameVersion),
                                        NF_FIELD(Sys_ManageInfo, IOS_DataVersion),
                                        NF_FIELD(Sys_ManageInfo, Android_GameVersion),
                                        NF_FIELD(Sys_ManageInfo, Android_DataVersion),
                                        NF_FIELD(Sys_ManageInfo, LoginGiftStatus),
                                        NF_FIELD(Sys_ManageInfo, CurrentGameVersion),
                                        NF_FIELD(Sys_ManageInfo, CurrentDataVersion),
                                        NF_FIELD(Sys_ManageInfo, ToEnum_LoginGiftStatus),
                                        NF_FIELD(Sys_ManageInfo, Txt_LoginGiftStatus),
                                    });
    return d;
}

void Sys_ManageInfo::setNonData() {
    // Close is the fallback: 0 gives Open, 1 gives Close, and a number such as 2 leaves this value
    // standing.
    ToEnum_LoginGiftStatus = Enum_LoginGiftStatus::Close;
    QelShare::CheckEnum(LoginGiftStatus, ToEnum_LoginGiftStatus);
    // Must follow the check, since the text is taken from the enum and not from the raw number.
    Txt_LoginGiftStatus = QelShare::GetEnumDescription(ToEnum_LoginGiftStatus);
    // Until this runs the optional is empty; afterwards it has a value, even if the Android string
    // is empty.
    CurrentGameVersion = Android_GameVersion;
    CurrentDataVersion = Android_DataVersion;
}
