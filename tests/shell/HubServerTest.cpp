// The hub of a freshly signed-up guest against the local game server on loopback: the member
// id it asks for and the public address it reports reach the server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "ShellFixture.h"
#include "engine/draw/Screen.h"
#include "model/Es2_savelist.h"
#include "net/QelPhoton_Manager.h"
#include "server/GameServer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/ScrectButton.h"
#include "shell/ScrectCodeBut.h"
#include "shell/print_Etc.h"
#include "ui/ui_message_manager.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/LocalServer.h"
#include "tests/support/RealTimePump.h"

using E = Enum_QelEvent;
using S = Enum_EventStatus;

namespace {

// The public IP-echo service, answering with a fixed text.
struct EchoService {
    explicit EchoService(std::string answer) : answer(std::move(answer)) {
        // The handler keeps a pointer to this object, which therefore must stay where it was
        // built. this->answer is needed because the constructor's parameter hides the member of
        // the same name and has been moved from.
        server.Get("/ip", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(this->answer, "text/plain");
        });
        // The system picks a free port, so url() is valid only after this line. Listening blocks,
        // hence the thread, and the wait below makes sure that requests are served before the
        // constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EchoService() {
        // Stop comes first: it ends the blocking listen call, without which join() would wait for
        // ever.
        server.stop();
        thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ip"; }

    std::string answer;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Made before the shell's world (the settings name them) and gone after it.
struct ServiceHolders {
    // Both stay empty until the settings callback of the test class fills them. The server is
    // declared last and so is destroyed first.
    std::unique_ptr<EchoService> echo;
    std::unique_ptr<server::GameServer> server;
};

server::GameServerConfig serverConfig(const std::filesystem::path& dataDir, const platform::Settings& settings) {
    server::GameServerConfig c = testsupport::localServerConfig(settings, dataDir);
    c.messagingTimeoutMs = 3000;
    return c;
}

// The order of the bases matters. C++ builds them from left to right, so the holders already exist
// when ShellFixture's constructor runs the callback that fills them, and they are destroyed after
// it.
class HubServerTest : public ServiceHolders, public shelltest::ShellFixture {
protected:
    explicit HubServerTest(const std::string& echoAnswer = "203.0.113.9\n")
        : ShellFixture([this, echoAnswer](platform::Settings& settings) {
              // The echo service has to run before its address goes into the settings, as its port
              // is known only then. The game server is configured from the same settings and
              // started before the client is pointed at it.
              echo = std::make_unique<EchoService>(echoAnswer);
              settings.set("ip_echo_address", echo->url());
              server = std::make_unique<server::GameServer>(serverConfig(temp.path() / "server", settings));
              std::string error;
              // This runs while the fixture is being constructed, so an exception, not an ASSERT,
              // ends the test when the server does not start.
              if (!server->start(error)) throw std::runtime_error(error);
              testsupport::pointSettingsAt(settings, *server);
          }) {
        // This model name becomes the first part of the address report that the first test
        // expects.
        engine::Screen::setDeviceModel("Phone9,1");
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // Two listeners are added. This one records each event, with reports and texts growing
        // together; the second one drives the start-up chain.
        link->QelEventCallBack.add([this](E e, S s, const std::string& t) {
            reports.push_back({e, s});
            texts.push_back(t);
        });
        // Each success calls the next step: QelConnect leads to InitData(), and InitDataEvent
        // leads to CheckSysVersion(). The subscription is kept so that signUpAndStart() can take
        // the driver off again.
        startUp = link->QelEventCallBack.add([this](E e, S s, const std::string&) {
            if (s != S::Success) return;
            if (e == E::QelConnect) link->InitData();
            if (e == E::InitDataEvent) link->CheckSysVersion();
        });
    }
    // True if the pair came at any time since reports was last cleared, so clear it before waiting
    // for an event that may already have occurred.
    bool reported(E e, S s) const {
        return std::find(reports.begin(), reports.end(), std::pair{e, s}) != reports.end();
    }
    bool pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return testsupport::pumpInRealTime(eng, done, maxFrames);
    }
    std::string lastReports() const {
        std::string text;
        for (const auto& [e, s] : reports)
            text += "(" + std::to_string(static_cast<int>(e)) + "," + std::to_string(static_cast<int>(s)) + ") ";
        for (const auto& t : texts) text += t + " | ";
        return text;
    }
    // The chain ends with UpdateDataEvent, whether it succeeds or fails, or with a failure of an
    // earlier step. Counting the failures lets a wait stop at once instead of using up all its
    // frames.
    bool chainEnded() {
        return reported(E::UpdateDataEvent, S::Success) || reported(E::UpdateDataEvent, S::Fail) ||
               reported(E::InitDataEvent, S::Fail) || reported(E::QelConnect, S::Fail);
    }
    // A first start, a guest sign-up and the start of the signed-up player, as far as the
    // loading scene's hand-over to the hub.
    void signUpAndStart() {
        link->InitConnect();
        ASSERT_TRUE(pump([&] { return chainEnded(); }));
        Member_DataInfo guest;
        guest.mbr_alias = "新農夫";
        guest.mbr_sys_img = "A0";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        std::string token;
        // The last argument is filled by the call: it is the token used below on success, and it
        // is printed as the reason on failure.
        ASSERT_TRUE(link->GetMemberToken(Enum_ApiCode::MemberCreate, guest, token)) << token;
        earth_sql_link::es2LoadAndSave(token);
        link->saveToken(token);
        // Without this the events of the first start would satisfy chainEnded() at once, and the
        // second start would not be waited for.
        reports.clear();
        // The link is already connected, so the second start enters the chain at InitData().
        link->InitData();
        ASSERT_TRUE(pump([&] { return chainEnded(); }));
        ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << lastReports();
        // From here on the hub is in charge; with the driver still listening, a later
        // InitDataEvent would set off another version check.
        link->QelEventCallBack.remove(startUp);
        earth_sql_link::photonLink();
        reports.clear();
    }

    QelPhoton_Manager* link = nullptr;
    QelEventCallBack::Subscription startUp = 0;
    std::vector<std::pair<E, S>> reports;
    std::vector<std::string> texts;
};

TEST_F(HubServerTest, ANewGuestsHubGetsItsIdAndReportsItsAddress) {
    signUpAndStart();
    ASSERT_FALSE(HasFatalFailure());
    // Checked before the scene loads, so the id found further down can only come from the hub's
    // own request.
    ASSERT_TRUE(link->CurrentMemberData.mbr_id.empty()) << "a new guest has no public id yet";
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(earth_sql::pubMemberMascot.empty()) << "the guest got a creature";

    EXPECT_TRUE(pump([&] { return reported(E::GetMemberAuthID, S::Success); }));
    EXPECT_FALSE(link->CurrentMemberData.mbr_id.empty());
    // Joins the device model and the echoed address. The service answers with a line break at the
    // end, which must be gone here.
    EXPECT_TRUE(pump([&] { return link->CurrentMemberData.mbr_sei == "Phone9,1| IP :203.0.113.9"; }))
        << link->CurrentMemberData.mbr_sei;
    EXPECT_TRUE(pump([&] { return reported(E::WriteMemberData, S::Success); }));
    ASSERT_EQ(earth_sql::pubMemberFarm.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarm.front().mf_map_code, "tpe_1");
    EXPECT_EQ(earth_sql::pubMemberFarm.front().mf_unlock, 1);
}

// A new player who closes the game on the first farm, long before the tutorial ends and the
// farm's delayed upload runs, finds the same creature at the next log-in, whose download
// replaces the local table with the server's list.
TEST_F(HubServerTest, ANewGuestsFirstCreatureIsOnTheServerAtOnce) {
    signUpAndStart();
    ASSERT_FALSE(HasFatalFailure());
    reports.clear();
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    // A copy, because the list it comes from is emptied before the comparison.
    const Member_Mascot drawn = earth_sql::pubMemberMascot.front();
    // The wait comes before the list is asked for, so the download cannot overtake the creature's
    // own write.
    ASSERT_TRUE(pump([&] { return reported(E::WriteMemberMascotToSQLite, S::Success); })) << lastReports();

    // The server's list, as a log-in downloads it.
    earth_sql::pubMemberMascot.clear();
    // The list was emptied just above, so whatever appears in it now was brought by this call.
    link->GetMemberMascot();
    ASSERT_TRUE(pump([] { return !earth_sql::pubMemberMascot.empty(); })) << lastReports();
    ASSERT_EQ(earth_sql::pubMemberMascot.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberMascot.front().gu_id, drawn.gu_id);
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_code, drawn.mm_code);
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_save_water, 100) << "uploaded once the new creature was fed";
}

// The hidden switch on the farm scene: from the fifth press the code box opens; the server checks
// what is typed, and only its acceptance switches the features on and offers the restart.
TEST_F(HubServerTest, TheHiddenSwitchSendsTheTypedCodeForTheServerToCheck) {
    signUpAndStart();
    ASSERT_FALSE(HasFatalFailure());
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    auto* button = engine::GameObject::find("ScrectButton")->getComponent<ScrectButton>();
    ScrectCodeBut* box = button->CodeBox.get();
    ASSERT_NE(box, nullptr);
    // Four presses stay below the threshold and the fifth opens the box, so both sides of the
    // limit are checked.
    for (int press = 1; press <= 4; ++press) button->ButtonPerss();
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "four presses open nothing";
    button->ButtonPerss();
    ASSERT_TRUE(box->gameObject()->activeSelf());
    auto* manager = engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>();
    // Types a code, sends it and tells whether the shown message is the one for acceptance. The
    // answer is read straight after SendCode(), with no frames in between.
    const auto send = [&](const std::string& code) {
        box->Input->setText(code);
        box->SendCode();
        return manager->message_text->text == ScrectCodeBut::kOpened;
    };
    EXPECT_FALSE(send("zzzz")) << "a wrong code";
    EXPECT_TRUE(box->gameObject()->activeSelf());
    // The flag is checked after the refusal as well as after the acceptance, where it becomes 1,
    // so only the accepted code can have set it.
    EXPECT_EQ(link->CurrentMemberData.mbr_gift2_order2, 0);
    // Taken from the settings that the server was configured with, so the test holds no code of
    // its own.
    const std::string code = platform::Services::current().settings.hiddenSwitchCode();
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(send(code));
    EXPECT_EQ(manager->touch_pro_mode, ScrectCodeBut::kRestart);
    EXPECT_EQ(link->CurrentMemberData.mbr_gift2_order2, 1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

// Five wrong codes come first, then the right one as the sixth. The box staying open and the flag
// staying 0 show that the refusal depends on the count and not on the last code typed.
TEST_F(HubServerTest, TooManyWrongCodesRefuseEvenTheRightOne) {
    signUpAndStart();
    ASSERT_FALSE(HasFatalFailure());
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    auto* button = engine::GameObject::find("ScrectButton")->getComponent<ScrectButton>();
    for (int press = 1; press <= 5; ++press) button->ButtonPerss();
    ScrectCodeBut* box = button->CodeBox.get();
    for (int attempt = 0; attempt < 5; ++attempt) {
        box->Input->setText("zzzz");
        box->SendCode();
    }
    box->Input->setText(platform::Services::current().settings.hiddenSwitchCode());
    box->SendCode();
    EXPECT_EQ(link->CurrentMemberData.mbr_gift2_order2, 0);
    EXPECT_TRUE(box->gameObject()->activeSelf());
}

class RefusedAddressTest : public HubServerTest {
protected:
    // Only the echo service's answer differs from the base class: a page of markup in place of an
    // address.
    RefusedAddressTest() : HubServerTest("<html>rate limited</html>") {}
};

TEST_F(RefusedAddressTest, AnAnswerThatIsNoAddressIsNotStored) {
    signUpAndStart();
    ASSERT_FALSE(HasFatalFailure());
    // Taken before the scene loads, since it is the hub in that scene that would change the value.
    const std::string before = link->CurrentMemberData.mbr_sei;
    loadScene("tpe_1");
    pump([&] { return reported(E::GetMemberAuthID, S::Success); });
    // The condition is never true, so this runs its full 120 frames and gives the echo service's
    // answer time to arrive before the value is compared.
    pump([] { return false; }, 120);
    EXPECT_EQ(link->CurrentMemberData.mbr_sei, before);
}

}  // namespace
