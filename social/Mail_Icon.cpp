/*
 * Counts unread mails afresh from the hub's lists instead of keeping a counter, so new downloads
 * and read marks show without any notification. CheckMailCount turns the count into the badge's
 * visibility and number.
 */
#include "social/Mail_Icon.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"
#include "state/earth_sql.h"

int Mail_Icon::unread() {
    int n = 0;
    // A negated flag adds 1 for an unread mail and 0 for a read one.
    for (const Sys_Mail& m : earth_sql::pubSysMail) n += !m.IsRead;
    for (const Mbr_Mail& m : earth_sql::pubMemberMail) n += !m.MbrMailMain.mmm_read;
    return n;
}

void Mail_Icon::start() {
    if (engine::GameObject* badge = NotiObj.get()) badge->setActive(false);
    CheckMailCount();
}

void Mail_Icon::CheckMailCount() {
    const int n = unread();
    if (engine::GameObject* badge = NotiObj.get()) badge->setActive(n != 0);
    // At 0 the old number stays in the text, unseen because the badge is hidden.
    if (engine::Text* count = Count.get(); count && n != 0) count->text = std::to_string(n);
}

void Mail_Icon::Open() { earth_sql::InsUI(kPanel, true); }

void Mail_Icon::bind(engine::TypeBuilder<Mail_Icon>& type) {
    type.field("NotiObj", &Mail_Icon::NotiObj)
        .field("Count", &Mail_Icon::Count)
        .method("Open", &Mail_Icon::Open)
        .method("CheckMailCount", &Mail_Icon::CheckMailCount);
}
