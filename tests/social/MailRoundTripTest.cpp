// A system mail claimed against the local game server: a new player opens the mailbox of
// "tpe_1", claims the welcome mail's beans and seeds once, logs out and in again on a device
// whose local database is gone, and finds the mail taken and the goods kept.
#include <gtest/gtest.h>

#include <algorithm>

#include "social/InMail.h"
#include "social/MailInfo.h"
#include "social/Mail_Icon.h"
#include "social/UI_Mail.h"
#include "tests/farm/RoundTripFixture.h"
#include "ui/Message_Pub.h"

namespace {

using farmtest::E;
using farmtest::S;

// Claims one attachment mail the way a player does and compares the goods with figures read before
// the claim. The mail is looked up in earth_sql::pubSysMail, opened through the farm icon and its
// row, and claimed with InMail::GetButton; the results are read from the link's member data and
// the seed list. The steps depend on their order: a login comes before the mail lookup, and the
// mailbox is opened again after the second login.
class MailRoundTripTest : public farmtest::RoundTripTest {
protected:
    static const Sys_Mail* welcome() {
        // The result points into pubSysMail, so ask for it again after a login instead of keeping
        // it. A mail of type 2 without attachments is passed over.
        for (const Sys_Mail& m : earth_sql::pubSysMail)
            if (m.SysMailMain.smm_type == 2 && !m.SysMailSubList.empty()) return &m;
        return nullptr;
    }
    std::int32_t bananas() const {
        std::int32_t n = 0;
        for (const Member_Seed& s : *earth_sql::pubMemberSeeds) {
            // ss_gu and ss_code run in parallel: the index at which the seed's ID is found in one
            // picks its code in the other. An ID that isn't listed adds nothing.
            const auto it = std::find(earth_sql::ss_gu.begin(), earth_sql::ss_gu.end(), s.ss_gu_id.toString());
            if (it != earth_sql::ss_gu.end() && earth_sql::ss_code[it - earth_sql::ss_gu.begin()] == "Seed_Banana")
                n += s.ms_count;
        }
        return n;
    }
    // The mailbox opened by the farm screen's icon, and the welcome mail opened from it.
    InMail* openWelcome() {
        engine::GameObject* icon = engine::GameObject::find("Mail_Icon");
        EXPECT_NE(icon, nullptr);
        // EXPECT_NE only records the failure and goes on, so the null needs its own return.
        if (!icon) return nullptr;
        icon->getComponent<Mail_Icon>()->Open();
        eng.step(2);
        engine::GameObject* box = engine::GameObject::find("UI_Mail(Clone)");
        EXPECT_NE(box, nullptr);
        if (!box) return nullptr;
        for (engine::Transform* t : box->getComponent<UI_Mail>()->MailList->transform()->children()) {
            auto* row = t->gameObject()->getComponent<MailInfo>();
            // Rows are matched by mail ID, not by address. welcome() is dereferenced here, so
            // callers check it for null first.
            if (!row || !row->S_Mail || row->S_Mail->SysMailMain.gu_id != welcome()->SysMailMain.gu_id) continue;
            row->OpenMail();
            eng.step(2);
            return UI_Mail::InsMail.get() ? UI_Mail::InsMail->getComponent<InMail>() : nullptr;
        }
        return nullptr;
    }
    bool noticeShown(const std::string& text) {
        engine::GameObject* canvas = engine::GameObject::find("main_canvas");
        if (!canvas) return false;
        // Compares the whole text of the notices now under the canvas, so it tells which notice is
        // there but not which press caused it.
        for (Message_Pub* p : canvas->getComponentsInChildren<Message_Pub>(true))
            if (p->Message == text) return true;
        return false;
    }
};

TEST_F(MailRoundTripTest, AClaimedSystemMailStaysClaimedWithItsGoodsOnAnotherDevice) {
    enter(Enum_ApiCode::MemberCreate);
    // A fatal assertion inside a helper ends only that helper; this check ends the test as well.
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(welcome(), nullptr) << "the server's welcome mail";
    ASSERT_FALSE(welcome()->IsRead);
    // The later checks are differences from these two figures, 200 beans and 10 seeds more, so the
    // starting stock of a new player doesn't matter.
    const std::int32_t beans = link->CurrentMemberData.mbr_farm_coin;
    const std::int32_t seeds = bananas();

    InMail* in = openWelcome();
    ASSERT_NE(in, nullptr);
    in->GetButton();
    // Waiting for either notice lets a refused claim fail on the next line instead of using up the
    // whole wait.
    ASSERT_TRUE(pump([&] { return noticeShown(InMail::kClaimed) || noticeShown(InMail::kClaimFailed); }));
    EXPECT_TRUE(noticeShown(InMail::kClaimed));
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, beans + 200);
    EXPECT_EQ(bananas(), seeds + 10);
    in->GetButton();
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, beans + 200) << "claimed once";

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(welcome(), nullptr);
    EXPECT_TRUE(welcome()->IsRead) << "taken, as the server keeps it";
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, beans + 200);
    EXPECT_EQ(bananas(), seeds + 10);
    in = openWelcome();
    ASSERT_NE(in, nullptr);
    EXPECT_FALSE(in->GetBotton->activeSelf());
    EXPECT_TRUE(in->GetedText->activeSelf());
    // Called directly although the button is hidden, so the unchanged balance shows that the
    // method itself refuses a second claim.
    in->GetButton();
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, beans + 200);
}

}  // namespace
