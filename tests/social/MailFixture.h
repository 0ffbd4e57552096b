/*
 * Puts mails into the game's global lists, opens the mailbox over them and hands back the live
 * rows and the opened mail for a test to act on. The usual path is sysMail() or mbrMail(), then
 * openMailbox(), rows() and open(); openOnly() does all of it for a single mail. The lists are
 * filled before the mailbox is opened, since its rows are built from them. Server answers go in
 * through report(), and after a frame notices() and overlay() show what came of them.
 */
#pragma once
// A headless farm screen for the mailbox: the heads-up display's world (manual clocks, keyed
// catalogue, recording link, a main canvas) with every component registered and a server link
// object whose status callback the tests post to. Mails are built from a few lines each.
#include <string>
#include <vector>

#include "creature/CreatureComponents.h"
#include "economy/EconomyComponents.h"
#include "engine/core/Transform.h"
#include "engine/draw/Font.h"
#include "engine/ui/Text.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"
#include "net/QelPhoton_Manager.h"
#include "ui/Message_Pub.h"
#include "social/InMail.h"
#include "social/MailInfo.h"
#include "social/SocialComponents.h"
#include "social/UI_Mail.h"
#include "tests/farm/HudFixture.h"
#include "tests/support/TestGuid.h"

namespace socialtest {

// An attachment in a form shared by both mail kinds. The tests fill it with brace lists, so the
// order of kind, name, code and count must stay.
struct Sub {
    std::string kind, name, code;
    int count = 0;
};

class MailTest : public hudtest::HudTest {
protected:
    MailTest() {
        // The component types are registered before a panel is created, so that the panels can
        // find them.
        creature::registerCreatureComponents(engine.registry());
        economy::registerEconomyComponents(engine.registry());
        social::registerSocialComponents(engine.registry());
        server = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        link.member.mbr_alias = "小農";
        link.member.mbr_id = "10001";
        // Line counts of texts need the font.
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
    }
    // The default font is set for all texts, not for this engine alone, so it is taken back here
    // and does not carry over into the next test.
    ~MailTest() override { engine::Text::setDefaultFont(nullptr); }

    static DateTime at(int y, int m, int d, int h = 0) { return DateTime(y, m, d, h, 0, 0); }
    // Pads the number to the twelve digits of the last group, so 101 ends in 000000000101. Equal
    // numbers give equal ids in both mail kinds, so a test that mixes the kinds numbers them
    // apart.
    static Guid mailId(int n) {
        return testsupport::guid("eeeeeeee-0000-0000-0000-" + std::string(12 - std::to_string(n).size(), '0') +
                                 std::to_string(n));
    }

    // The mail is left with the default IsRead. Its default date is a day before that of
    // mbrMail(), so a member mail comes first when neither is dated.
    static Sys_Mail sysMail(int n, int kind, const std::string& subject, const std::string& content = "text",
                            DateTime added = DateTime(2020, 5, 2), std::vector<Sub> subs = {}) {
        Sys_Mail m;
        m.SysMailMain.gu_id = mailId(n);
        m.SysMailMain.smm_type = kind;
        m.SysMailMain.smm_subject = subject;
        m.SysMailMain.smm_content = content;
        m.SysMailMain.add_time = added;
        for (const Sub& s : subs) {
            Sys_Mail_Sub sub;
            sub.sms_item = s.kind;
            sub.sms_item_name = s.name;
            sub.sms_item_code = s.code;
            sub.sms_item_count = s.count;
            m.SysMailSubList.push_back(sub);
        }
        return m;
    }
    // The counterpart of sysMail() for a member's mail. Here the read mark is mmm_read inside
    // MbrMailMain, whereas a system mail carries IsRead beside its main part.
    static Mbr_Mail mbrMail(int n, int kind, const std::string& subject, const std::string& content = "text",
                            DateTime added = DateTime(2020, 5, 3), std::vector<Sub> subs = {}) {
        Mbr_Mail m;
        m.MbrMailMain.gu_id = mailId(n);
        m.MbrMailMain.mmm_type = kind;
        m.MbrMailMain.mmm_subject = subject;
        m.MbrMailMain.mmm_content = content;
        m.MbrMailMain.add_time = added;
        for (const Sub& s : subs) {
            Mbr_Mail_Sub sub;
            sub.mms_item = s.kind;
            sub.mms_item_name = s.name;
            sub.mms_item_code = s.code;
            sub.mms_item_count = s.count;
            m.MbrMailSubList.push_back(sub);
        }
        return m;
    }

    // The mailbox as its icon opens it, built.
    UI_Mail* openMailbox() {
        engine::GameObject* panel = earth_sql::InsUI("Mail/UI_Mail", true);
        EXPECT_NE(panel, nullptr);
        // The rows are read right after this call, so the panel gets a frame to build them.
        frames(1);
        return panel ? panel->getComponent<UI_Mail>() : nullptr;
    }
    // Rows in hierarchy order, which the tests compare by index; children without a MailInfo are
    // passed over.
    std::vector<MailInfo*> rows(UI_Mail* box) {
        std::vector<MailInfo*> out;
        for (engine::Transform* t : box->MailList->transform()->children())
            if (auto* row = t->gameObject()->getComponent<MailInfo>()) out.push_back(row);
        return out;
    }
    // Opens the mail of the row and lets it fill itself.
    InMail* open(MailInfo* row) {
        row->OpenMail();
        frames(1);
        // InsMail holds the one mail that is open. If another was open already, that earlier mail
        // is returned and not the one of this row.
        engine::GameObject* opened = UI_Mail::InsMail.get();
        return opened ? opened->getComponent<InMail>() : nullptr;
    }
    // Replaces the system list alone. A newer mail left in the member list would take row 0 and be
    // opened instead. With no row at all, at(0) throws.
    InMail* openOnly(const Sys_Mail& mail) {
        earth_sql::pubSysMail = {mail};
        return open(rows(openMailbox()).at(0));
    }
    InMail* openOnly(const Mbr_Mail& mail) {
        earth_sql::pubMemberMail = {mail};
        return open(rows(openMailbox()).at(0));
    }
    // Posts to the link's callback as a server answer would. The tests run a frame before they
    // look at the effect.
    void report(Enum_QelEvent e, Enum_EventStatus s = Enum_EventStatus::Success) {
        server->QelEventCallBack.post(e, s, std::string());
    }
    // A missing object or text gives a marker instead of a null access, so a comparison fails with
    // something readable.
    static std::string textOf(engine::GameObject* g) {
        auto* t = g ? g->getComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    // The one-button notices shown, in order.
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        // The name picks out copies made from the notice's prefab. Earlier notices are listed for
        // as long as they hang under the canvas, so the newest is at the back.
        for (engine::Transform* t : mainCanvas->transform()->children())
            if (t->gameObject()->name() == "Message_Pub(Clone)")
                if (auto* pub = t->gameObject()->getComponent<Message_Pub>()) out.push_back(pub->Message);
        return out;
    }
    engine::GameObject* overlay() { return engine::GameObject::find(earth_sql::kOverlayObject); }

    // Owned by its game object, not by the fixture.
    QelPhoton_Manager* server = nullptr;
    std::shared_ptr<engine::Font> font;
};

}  // namespace socialtest
