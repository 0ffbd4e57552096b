/*
 * Lists the gifts sent to one friend. UpdateSederMail() empties the view and asks the link for the
 * sent mails; the link's GetSenderMail event then makes OnQelEvent() build rows from the static
 * GetMails, which is exposed to the link through port().
 */
#include "social/GiftRecord.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/GiftRecordPort.h"
#include "social/SocialWidgets.h"
#include "ui/BoxMsgJump.h"

std::vector<Mbr_Mail> GiftRecord::GetMails;

namespace {

using E = Enum_QelEvent;

struct Sent : GiftRecordPort {
    std::vector<Mbr_Mail>& GetMails() override { return GiftRecord::GetMails; }
};

std::string recordTime(const DateTime& t) {
    char buffer[32];
    // Fields are padded with zeros, so month 3 prints as "03".
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                  t.minute(), t.second());
    return buffer;
}

}  // namespace

GiftRecordPort& GiftRecord::port() {
    static Sent sent;
    return sent;
}

void GiftRecord::start() {
    if (!GetBox.get()) GetBox = getComponent<BoxMsgJump>();
    if (QelPhoton_Manager* l = social::link()) {
        engine::Ref<GiftRecord> me(this);
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (GiftRecord* record = me.get()) record->OnQelEvent(e, s, t);
        });
    }
    // Hidden until an answer has been evaluated, so that an unanswered request does not read as an
    // empty record.
    if (engine::GameObject* none = NoRecord.get()) none->setActive(false);
}

void GiftRecord::onDestroy() {
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

// Describes the first item of the mail; a mail without items gives an empty text, which the caller
// skips. Fifty unclaimed "coin_farm" read "贈送了：豆幣 X 50  (尚未領取...)", with the time on a second
// line.
std::string GiftRecord::rowText(const Mbr_Mail& mail) {
    if (mail.MbrMailSubList.empty()) return std::string();
    const Mbr_Mail_Sub& sub = mail.MbrMailSubList.front();
    const std::string claim = mail.MbrMailMain.mmm_read ? "  (已領)" : "  (尚未領取...)";
    const std::string what = sub.mms_item == "coin_farm" ? std::string("豆幣") : sub.mms_item_name;
    return "贈送了：" + what + " X " + std::to_string(sub.mms_item_count) + claim + "\n時間 ：" +
           recordTime(mail.MbrMailMain.add_time);
}

void GiftRecord::UpdateSederMail() {
    // The event handler only appends, so without clearing here a repeated request would list the
    // gifts twice.
    social::destroyChildren(RecordObjView.get() ? RecordObjView->transform() : nullptr);
    if (QelPhoton_Manager* l = social::link()) l->GetSenderRecord();
}

void GiftRecord::OnQelEvent(Enum_QelEvent event, Enum_EventStatus, const std::string&) {
    if (event != E::GetSenderMail) return;
    engine::Transform* view = RecordObjView.get() ? RecordObjView->transform() : nullptr;
    int rows = 0;
    for (const Mbr_Mail& mail : GetMails) {
        // The list may hold mails to other recipients; those whose id differs from the chosen
        // friend's are passed over.
        if (mail.MbrMailMain.mbr_gu_id != member_Friend.mf_gu_id) continue;
        const std::string text = rowText(mail);
        if (text.empty()) continue;
        engine::GameObject* row = social::addRow(RecordObj.get(), view);
        if (!row) continue;
        row->transform()->setLocalScale({1, 1, 1});
        if (auto* label = row->getComponentInChildren<engine::Text>(true)) label->text = text;
        // Counts rows really created, so the notice below also appears when mails exist but none
        // yields a row for this friend.
        ++rows;
    }
    if (engine::GameObject* none = NoRecord.get()) none->setActive(rows == 0);
}

void GiftRecord::bind(engine::TypeBuilder<GiftRecord>& type) {
    type.field("GetBox", &GiftRecord::GetBox)
        .field("RecordObj", &GiftRecord::RecordObj)
        .field("RecordObjView", &GiftRecord::RecordObjView)
        .field("NoRecord", &GiftRecord::NoRecord)
        .method("UpdateSederMail", &GiftRecord::UpdateSederMail);
}
