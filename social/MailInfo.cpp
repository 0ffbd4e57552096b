/*
 * Fills a mailbox row from either kind of mail and keeps its look in step with the mail's read
 * state. setMail stores a copy of the record, which OpenMail later hands to the opened panel.
 * isRead asks the hub's live record first, so a mark set elsewhere reaches the row at its next
 * update. UI_Mail::InsMail is shared by the rows and lets one mail be open at a time.
 */
#include "social/MailInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/InMail.h"
#include "social/MailRecords.h"
#include "social/UI_Mail.h"

void MailInfo::setMail(UI_Mail* owner, const std::variant<Sys_Mail, Mbr_Mail>& record) {
    mail = owner;
    std::int32_t kind = 0;
    std::string subject, content;
    DateTime added;
    if (const auto* s = std::get_if<Sys_Mail>(&record)) {
        Type = MailType::Sys;
        S_Mail = *s;
        kind = s->SysMailMain.smm_type;
        subject = s->SysMailMain.smm_subject;
        content = s->SysMailMain.smm_content;
        added = s->SysMailMain.add_time;
    } else {
        const auto& m = std::get<Mbr_Mail>(record);
        Type = MailType::Mbr;
        M_Mail = m;
        kind = m.MbrMailMain.mmm_type;
        subject = m.MbrMailMain.mmm_subject;
        content = m.MbrMailMain.mmm_content;
        added = m.MbrMailMain.add_time;
    }
    if (engine::Text* date = Date.get()) date->text = social::mailDate(added);
    // The cut counts characters, not bytes: a subject of 20 characters shows its first 14 when the
    // mail has content.
    if (engine::Text* body = Body.get())
        body->text = content.empty() ? subject : social::firstCharacters(subject, kSubjectCharacters);
    if (engine::Image* tag = Tag_Img.get(); tag && kind == 2) {
        tag->sprite = Tag;
        // The tag place is see-through until it carries the tag.
        tag->color = engine::Color::white();
    }
    BackGroundJudge();
}

// A download can drop the live record while the row still stands; the row's own copy then gives
// the answer. A row without a mail counts as unread.
bool MailInfo::isRead() const {
    if (S_Mail) {
        const Sys_Mail* live = social::liveSysMail(S_Mail->SysMailMain.gu_id);
        return live ? live->IsRead : S_Mail->IsRead;
    }
    if (M_Mail) {
        const Mbr_Mail* live = social::liveMbrMail(M_Mail->MbrMailMain.gu_id);
        return live ? live->MbrMailMain.mmm_read : M_Mail->MbrMailMain.mmm_read;
    }
    return false;
}

// Runs every frame through update and works one way: an unread mail returns early, so the read
// sprites, once set, are not taken back here.
void MailInfo::BackGroundJudge() {
    if (!isRead()) return;
    if (engine::Image* background = BackGround.get()) background->sprite = ReadImg;
    if (engine::Image* button = ButtonClick.get()) button->sprite = ReadBut;
}

void MailInfo::OpenMail() {
    if (UI_Mail::InsMail.get()) return;
    UI_Mail* owner = mail.get();
    engine::GameObject* templ = owner ? owner->O_InMail.get() : nullptr;
    if (!templ) return;
    engine::GameObject* opened = engine::instantiate(*templ, owner->transform());
    if (!opened) return;
    // Recorded at once, so a tap on another row returns at the check above for as long as this
    // panel exists.
    UI_Mail::InsMail = opened;
    // The panel is placed on the row's button, so it appears from where the player tapped.
    if (engine::Transform* from = transform()->find("ButtonClick")) opened->transform()->setPosition(from->position());
    if (auto* in = opened->getComponent<InMail>()) {
        // The record is handed over before setActive(true), so the panel has its mail by the time
        // this call activates it.
        if (Type == MailType::Sys && S_Mail) in->GetSys = S_Mail;
        if (Type == MailType::Mbr && M_Mail) in->GetMbr = M_Mail;
    }
    opened->setActive(true);
}

void MailInfo::bind(engine::TypeBuilder<MailInfo>& type) {
    type.field("Type", &MailInfo::Type)
        .field("Date", &MailInfo::Date)
        .field("Body", &MailInfo::Body)
        .field("BackGround", &MailInfo::BackGround)
        .field("ButtonClick", &MailInfo::ButtonClick)
        .field("ReadImg", &MailInfo::ReadImg)
        .field("ReadBut", &MailInfo::ReadBut)
        .field("Tag_Img", &MailInfo::Tag_Img)
        .field("Tag", &MailInfo::Tag)
        .method("OpenMail", &MailInfo::OpenMail)
        .method("BackGroundJudge", &MailInfo::BackGroundJudge);
}
