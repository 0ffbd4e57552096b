// The invitation-code prompt of a registered newcomer against a scripted server: the checks the
// client makes (empty, own, unknown code), the member search and the server's grant or refusal
// of the invitation record, and that every way out starts the tutorial.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "model/Member_Invite_Record.h"
#include "model/TransferInfo.h"
#include "shell/InviteCodeCheck.h"
#include "shell/ports/InviteCodeCheckPort.h"
#include "tests/social/SocialFixture.h"
#include "ui/Message_Pub.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNoVer002.h"

namespace {

using namespace socialtest;

// Id of the member whose code is "2002". The scripted search returns it and the invitation record
// must carry it.
constexpr const char* kOwner = "bbbbbbbb-0000-0000-0000-000000002002";

// The public IP-echo service.
struct EchoService {
    // Binding before the thread starts makes the port known to the fixture at once. The wait at
    // the end ensures that the first request, and the stop() of a very short test, meet a server
    // that is already running.
    EchoService() {
        server.Get("/ip", [](const httplib::Request&, httplib::Response& r) {
            // The reply ends in a line break, while the record is expected to hold the bare
            // address, so the client has to trim it.
            r.set_content("198.51.100.4\n", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() ends the listening loop and lets join() return. Destroying the thread while it is
    // still joinable would terminate the program.
    ~EchoService() {
        server.stop();
        thread.join();
    }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

class InviteCodeTest : public SocialTest {
protected:
    // Sets up the one state in which the prompt is offered: a registered member, tutorial
    // unfinished, campaign mail present. The echo server is a member and is already listening when
    // this body reads its port.
    InviteCodeTest() {
        platform::Services::current().settings.set("ip_echo_address",
                                                   "http://127.0.0.1:" + std::to_string(echo.port) + "/ip");
        Member_DataInfo& me = HubContext::member();
        me.mbr_type = 1;
        me.mbr_new_player = 0;
        me.mbr_gold_coin = 25;
        Sys_Mail campaign;
        campaign.SysMailMain.smm_work_code = "OpenShare";
        earth_sql::pubSysMail = {campaign};
        // Only the code "2002" exists. A payload that is not a string counts as unknown too.
        plugin->answers[static_cast<int>(E::ExistMemberAuthID)] = [](const platform::EventPayload& p) {
            const auto* id = std::get_if<std::string>(&p);
            return platform::EventPayload(std::string(id && *id == "2002" ? "true" : "false"));
        };
        // A search without a hit still answers "ok", only with no rows, so the client must look at
        // the data and not at the result alone. The flag is read at each call, so a test can
        // change it midway.
        plugin->answers[static_cast<int>(E::GetMemberData2)] = [this](const platform::EventPayload&) {
            TransferInfo envelope;
            envelope.result = "ok";
            if (ownerFound) {
                Member_DataInfo owner;
                owner.gu_id = guidOf(kOwner);
                owner.mbr_id = "2002";
                envelope.data.push_back(JsonWriter::write(owner));
            }
            return platform::EventPayload(JsonWriter::write(envelope));
        };
        // A grant answers with the new gold total as text, a refusal with an empty payload.
        plugin->answers[static_cast<int>(E::WriteMemberInviteRecord)] = [this](const platform::EventPayload&) {
            return grant ? platform::EventPayload(std::string("35")) : platform::EventPayload(std::monostate{});
        };
    }

    InviteCodeCheck* prompt() {
        engine::GameObject* g = engine::GameObject::find("InviteCodeCheck(Clone)");
        return g ? g->getComponent<InviteCodeCheck>() : nullptr;
    }
    bool offer() {
        // The callback stands for the start of the tutorial; the cases count how often it runs.
        return InviteCodeCheck::port().offer([this] { ++tutorials; });
    }
    static bool open(const engine::Ref<ui_messageYesNoVer002>& box) {
        return box && box->gameObject()->getComponent<ui_message>()->touch;
    }
    // The newest notice's text, once one is shown; its button is pressed when `press`.
    std::string notice(bool press = true) {
        // Notices already reported are kept in `seen`, so an old one still on the canvas is not
        // taken for the answer to a new action. If none appears, the caller gets a text that
        // matches no expected message.
        Message_Pub* last = nullptr;
        pump([&] {
            for (Message_Pub* p : engine::GameObject::find("main_canvas")->getComponentsInChildren<Message_Pub>(true))
                if (!seen.count(p)) last = p;
            return last != nullptr;
        });
        if (!last) return "(no notice)";
        seen.insert(last);
        if (press) last->gameObject()->getComponentInChildren<engine::Button>(true)->onClick.invoke();
        return last->Message;
    }
    // Needs a prompt on screen. The box is opened and filled before CheckCode(), which reads the
    // input; the notice's button is then pressed, so whatever follows it has run on return.
    std::string enter(const std::string& code) {
        InviteCodeCheck* check = prompt();
        check->YesButton();
        check->Input->text = code;
        check->CheckCode();
        return notice();
    }

    EchoService echo;
    bool ownerFound = true;
    bool grant = true;
    int tutorials = 0;
    std::set<Message_Pub*> seen;
};

TEST_F(InviteCodeTest, OfferedOnlyToARegisteredNewcomerWhileTheCampaignRuns) {
    Member_DataInfo& me = HubContext::member();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"no campaign", [] { earth_sql::pubSysMail.clear(); }},
        {"a guest", [&] { me.mbr_type = 0; }},
        {"a code used", [&] { me.mbr_invite_use = 1; }},
        {"the tutorial finished", [&] { me.mbr_new_player = 1; }},
    };
    for (const auto& c : cases) {
        // Each change breaks one condition. Member and mails are put back afterwards so that the
        // next case fails for its own reason alone.
        const Member_DataInfo kept = me;
        const auto mails = earth_sql::pubSysMail;
        c.change();
        EXPECT_FALSE(offer()) << c.what;
        me = kept;
        earth_sql::pubSysMail = mails;
    }
    EXPECT_EQ(prompt(), nullptr);
    ASSERT_TRUE(offer());
    ASSERT_NE(prompt(), nullptr);
    // Declining starts the tutorial at once; the prompt goes 3 s later.
    prompt()->NoButton();
    EXPECT_EQ(tutorials, 1);
    // 60 frames lie within the 3 s and the prompt is still there; 210 frames in all are past them.
    engine.step(60);
    EXPECT_NE(prompt(), nullptr);
    engine.step(150);
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(InviteCodeTest, CodesTheClientOrTheServerRefuseReopenTheCodeBox) {
    ASSERT_TRUE(offer());
    // Counted after the offer, so it is the level to which the handlers must return after each
    // failure.
    const auto subscribers = link->QelEventCallBack.count();
    EXPECT_EQ(enter(""), InviteCodeCheck::kEmptyCode);
    EXPECT_TRUE(open(prompt()->SendInviteCode)) << "the notice's button reopens the code box";
    // The codes fail one stage later each time: the own id before any query, "9999" at the
    // existence check, and "2002" first at the member search and then at the server's grant.
    EXPECT_EQ(enter("1001"), InviteCodeCheck::kWrongCode) << "the player's own id";
    EXPECT_EQ(plugin->count(E::ExistMemberAuthID), 0);
    EXPECT_EQ(enter("9999"), InviteCodeCheck::kWrongCode) << "no such member";
    EXPECT_EQ(plugin->count(E::GetMemberData2), 0);

    ownerFound = false;
    EXPECT_EQ(enter("2002"), InviteCodeCheck::kWrongCode) << "a failed search";
    EXPECT_EQ(link->QelEventCallBack.count(), subscribers) << "the reward handler is gone after a failure";
    ownerFound = true;
    grant = false;
    EXPECT_EQ(enter("2002"), InviteCodeCheck::kWrongCode) << "the server refuses: a code used already";
    EXPECT_EQ(link->QelEventCallBack.count(), subscribers);
    EXPECT_TRUE(open(prompt()->SendInviteCode));
    EXPECT_EQ(HubContext::member().mbr_invite_use, 0);
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 25);
    EXPECT_EQ(tutorials, 0);

    // A later member search of the friend list pays nothing.
    const int writes = plugin->count(E::WriteMemberInviteRecord);
    // The friend list uses the same search event. A reward handler left over from the failures
    // above would take this answer for its own and write another invitation record.
    link->SearchFriend("2002");
    ASSERT_TRUE(pump([&] { return reported(E::GetMemberData2, S::Success); }));
    engine.step(30);
    EXPECT_EQ(plugin->count(E::WriteMemberInviteRecord), writes);
}

TEST_F(InviteCodeTest, AGrantedCodeShowsTheServersGoldAndStartsTheTutorial) {
    ASSERT_TRUE(offer());
    EXPECT_EQ(enter("2002"), InviteCodeCheck::kPaid);
    // The answer 35 replaces the 25 held before. Adding it would show 60.
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 35) << "the gold as the server keeps it";
    EXPECT_EQ(HubContext::member().mbr_invite_use, 1);
    EXPECT_EQ(tutorials, 1) << "the success notice's button starts the tutorial";
    EXPECT_EQ(prompt(), nullptr);
    auto records = rowsOf<Member_Invite_Record>(E::WriteMemberInviteRecord);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mir_invite, guidOf(kOwner));
    EXPECT_EQ(records[0].mir_ip, "198.51.100.4");
}

}  // namespace
