#include "model/Member_DataInfo.h"

#include "model/TestJsonFrom.h"

const RecordDescriptor& Member_DataInfo::descriptor() {
    static const Member_DataInfo defaults;
    static const RecordDescriptor d("Member_DataInfo", &defaults,
                                    {
                                        derivedField("enum_mbr_use_invite"),
                                        NF_FIELD(Member_DataInfo, mbr_invite_use),
                                        NF_FIELD(Member_DataInfo, mbr_invite_switch),
                                        NF_FIELD(Member_DataInfo, gu_id),
                                        NF_FIELD(Member_DataInfo, qeltoken),
                                        NF_FIELD(Member_DataInfo, IsFirstTime),
                                        NF_FIELD(Member_DataInfo, fb_id),
                                        NF_FIELD(Member_DataInfo, fb_token),
                                        NF_FIELD(Member_DataInfo, fb_name),
                                        NF_FIELD(Member_DataInfo, mbr_account),
                                        NF_FIELD(Member_DataInfo, mbr_pwd),
                                        NF_FIELD(Member_DataInfo, mbr_alias),
                                        NF_FIELD(Member_DataInfo, mbr_sys_img),
                                        NF_FIELD(Member_DataInfo, mbr_gold_coin, AsText),
                                        NF_FIELD(Member_DataInfo, mbr_farm_coin, AsText),
                                        NF_FIELD(Member_DataInfo, mbr_exe),
                                        NF_FIELD(Member_DataInfo, mbr_real_name),
                                        NF_FIELD(Member_DataInfo, mbr_real_addaress),
                                        NF_FIELD(Member_DataInfo, mbr_tel1),
                                        NF_FIELD(Member_DataInfo, mbr_tel2),
                                        NF_FIELD(Member_DataInfo, mbr_email),
                                        NF_FIELD(Member_DataInfo, login_time),
                                        NF_FIELD(Member_DataInfo, logout_time),
                                        NF_FIELD(Member_DataInfo, login_gift_time),
                                        NF_FIELD(Member_DataInfo, login_method),
                                        NF_FIELD(Member_DataInfo, IsStop),
                                        NF_FIELD(Member_DataInfo, mbr_new_player),
                                        NF_FIELD(Member_DataInfo, mbr_year),
                                        NF_FIELD(Member_DataInfo, mbr_month),
                                        NF_FIELD(Member_DataInfo, mbr_day),
                                        NF_FIELD(Member_DataInfo, mbr_fail),
                                        NF_FIELD(Member_DataInfo, mbr_type),
                                        NF_FIELD(Member_DataInfo, apple_id),
                                        NF_FIELD(Member_DataInfo, mbr_gift2_order2),
                                        NF_FIELD(Member_DataInfo, mbr_sei),
                                        NF_FIELD(Member_DataInfo, mbr_id),
                                        NF_FIELD(Member_DataInfo, google_id),
                                        NF_FIELD(Member_DataInfo, Non_LoginMethod, NotInJson | NotColumn),
                                        NF_FIELD(Member_DataInfo, Non_LoginMethodTxt, NotInJson | NotColumn),
                                        derivedField("Non_LoginMethodDesc"),
                                        NF_FIELD(Member_DataInfo, Non_MemberType, NotInJson | NotColumn),
                                        NF_FIELD(Member_DataInfo, Non_MemberTypeTxt, NotInJson | NotColumn),
                                    });
    return d;
}

std::int32_t Member_DataInfo::getLoginMethod_Value(Enum_LoginMethod method) {
    std::int32_t n = 0;
    TestJsonFrom::parse(QelShare::GetCustomDesc(method).desc1, n);
    return n;
}
