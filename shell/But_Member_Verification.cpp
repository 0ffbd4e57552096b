/*
 * Keeps the fetched code in earth_sql::MemberCode, outside the component, so a button created
 * later shows it from start and its press returns without asking again.
 */
#include "shell/But_Member_Verification.h"

#include "engine/core/Registry.h"
#include "net/QelPhoton_Manager.h"
#include "state/earth_sql.h"

void But_Member_Verification::start() {
    if (!earth_sql::MemberCode.empty() && membercode) membercode->text = kPrefix + earth_sql::MemberCode;
}

void But_Member_Verification::ButPress() {
    if (!earth_sql::MemberCode.empty()) return;
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link) return;
    std::string answer;
    // The same string carries the code on success and the error text on failure, so it is stored
    // only after this test.
    if (!link->GetMemberCode(answer)) {
        if (membercode) membercode->text = "驗證碼取得失敗\n" + answer;
        return;
    }
    earth_sql::MemberCode = answer;
    if (membercode) membercode->text = kPrefix + answer;
}

void But_Member_Verification::bind(engine::TypeBuilder<But_Member_Verification>& type) {
    type.field("membercode", &But_Member_Verification::membercode)
        .method("ButPress", &But_Member_Verification::ButPress);
}
