// The built-in actions of the scene box and of the yes/no box that reach the server: the gift
// order's cancellation and sending, the life water bought in battle, the farm key, the
// restart. The server link is connected to a messaging host on loopback whose plug-in the
// test scripts, so every upload is seen as the server sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <thread>

#include "ToolkitFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "model/Sys_Gift_Order.h"
#include "model/TransferInfo.h"
#include "net/QelPhoton_Manager.h"
#include "server/MessagingHost.h"
#include "server/RoomPlugin.h"
#include "state/HubContext.h"
#include "state/OrderCancelRefund.h"
#include "state/link/QelPhoton_ManagerLink.h"
#include "state/link/earth_sql_link.h"
#include "state/ports/UI_GetGiftPort.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/UI_GetGiftFormPort.h"
#include "ui/ports/useHpAddPort.h"
#include "ui/ui_messageYesNo.h"
#include "ui/ui_message_manager.h"

namespace {

using E = Enum_QelEvent;

// Wraps data strings in the reply record that the client unpacks. The result defaults to "ok"; the
// refusal case passes "error" with a code as its data.
std::string envelope(std::vector<std::string> data, const std::string& result = "ok") {
    TransferInfo t;
    t.result = result;
    t.time = "2024-03-01 08:30:15";
    t.data = std::move(data);
    return JsonWriter::write(t);
}

// Records every event a player sends; answers those it was given an answer for.
struct ScriptedPlugin : server::RoomPlugin {
    using Answer = std::function<platform::EventPayload(const platform::EventPayload&)>;
    // Keyed by event code. A code without an entry gets no reply at all, which is how a test plays
    // a silent server.
    std::map<int, Answer> answers;
    std::vector<std::pair<int, platform::EventPayload>> received;

    void onEvent(server::MessagingHost& host, const std::string&, const server::SessionInfo& sender, int,
                 std::uint8_t code, const platform::EventPayload& payload) override {
        // Recorded before the lookup, so an event that gets no answer is still counted. The reply
        // goes back to the sender's session under the same code.
        received.emplace_back(code, payload);
        auto it = answers.find(code);
        if (it != answers.end()) host.sendToSession(sender.id, code, it->second(payload));
    }
    int count(E event) const {
        int n = 0;
        for (const auto& r : received) n += r.first == static_cast<int>(event);
        return n;
    }
    // The last record of that event the plug-in received, read back.
    template <class T> T last(E event) const {
        // Searches from the newest event back. If there was none, the record comes back with its
        // default values, so an expectation on a field fails there and not here.
        T record;
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->first == static_cast<int>(event)) {
                JsonSettings().readRecord(std::get<std::string>(it->second), record);
                break;
            }
        return record;
    }
};

// Plain in-memory state behind the gift port. The fixture hangs it into earth_sql::neighbours,
// through which the code under test reaches it.
struct Counters : UI_GetGiftPort {
    bool order = false;
    int stage = 0;
    bool IsOrder() const override { return order; }
    void setIsOrder(bool pending) override { order = pending; }
    int Stage() const override { return stage; }
    void setStage(int s) override { stage = s; }
    int awaited = 2;
    int Awaited() const override { return awaited; }
    void setAwaited(int n) override { awaited = n; }
};

// Contact data as the player would have typed it. Tests change the fields before answering the box
// to tell what was typed from what was stored.
struct Form : engine::Component, UI_GetGiftFormPort {
    std::string name = "王小明", address = "台北市信義路1號", phone = "0912345678";
    std::string nameText() const override { return name; }
    std::string addressText() const override { return address; }
    std::string phoneText() const override { return phone; }
};

// Plays the battle's life water panel. ownedCount() hands out a reference, so the box changes the
// total in place, and each drink is logged with its bottle count.
struct LifeWater : engine::Component, useHpAddPort {
    engine::Text* use = nullptr;
    engine::Text* owned = nullptr;
    std::int32_t total = 0;
    // The bag rows in LifeWaterBox carry this same id; that is what makes them stock of this tool.
    std::string gu = "55555555-0000-0000-0000-000000000004";
    Sys_Tool tool;
    std::int32_t price = 0;
    std::vector<int> drunk;
    engine::Text* usecountText() override { return use; }
    engine::Text* countText() override { return owned; }
    std::int32_t& ownedCount() override { return total; }
    const std::string& lifeWater() const override { return gu; }
    const Sys_Tool& lifeWaterRow() const override { return tool; }
    std::int32_t bottlePrice() const override { return price; }
    void useHpSuss(int useX) override { drunk.push_back(useX); }
};

Guid guid(const char* text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

class ConfirmActions : public uitest::ToolkitFixture {
protected:
    // The order matters: the host has to be open before its port is known, the settings need that
    // address and the host's public key before the services are installed, and the link connects
    // through those services.
    ConfirmActions() {
        platform::Settings settings;
        settings.set("data_dir", (temp.path() / "data").string());
        settings.set("asset_dir", (temp.path() / "assets").string());
        // The lost-answer case relies on this value: its single step of 31 seconds has to exceed
        // it.
        settings.set("request_timeout_seconds", "30");
        server::HostConfig config;
        config.applicationId = settings.messagingAppId();
        config.key = platform::HostKey::generate();
        settings.set("game_server_public_key", config.key->publicHex());
        host = std::make_unique<server::MessagingHost>(config);
        plugin = std::make_shared<ScriptedPlugin>();
        host->registerPlugin(QelPhoton_Manager::kPluginName, plugin);
        EXPECT_TRUE(host->open());
        const std::string address = "127.0.0.1:" + std::to_string(host->port());
        // All three server roles point at the loopback host, so the link reaches it whichever role
        // it picks.
        for (const char* role : {"game_server_production", "game_server_review", "game_server_development"})
            settings.set(role, address);
        platform::Services::install(std::make_unique<platform::Services>(settings));

        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // A listener for the connection alone. It is removed as soon as the link is up, before the
        // game's own handlers are attached by photonLink().
        auto subscription = link->QelEventCallBack.add([this](E e, Enum_EventStatus s, const std::string&) {
            if (e == E::QelConnect && s == Enum_EventStatus::Success) connected = true;
        });
        link->InitConnect();
        // The host runs on this same thread, so the connection can only progress while pump()
        // services it.
        EXPECT_TRUE(pump([&] { return connected; }));
        link->QelEventCallBack.remove(subscription);
        earth_sql_link::photonLink();
        earth_sql::neighbours.UI_GetGift = &counters;

        member().gu_id = guid("11111111-0000-0000-0000-000000000001");
        // A small known balance: the gift in openForm() costs 10, so a single refund gives 15 and
        // a double one would show as 25.
        member().mbr_gold_coin = 5;
        // The scene box is a scene object, found by its own name.
        engine::GameObject* sceneBox = instantiate("ui/ui_message_manager", mainCanvas);
        sceneBox->setName("ui_message_manager");
        box = sceneBox->getComponent<ui_message_manager>();
        eng.step();
    }
    // The game's handlers are detached first, then the link object goes, and the host closes last,
    // so the link does not lose its server while still in use. The null check covers a link that
    // is already gone.
    ~ConfirmActions() override {
        earth_sql_link::LogOutWithPhoton();
        if (QelPhoton_Manager* l = link.get()) eng.destroyImmediate(l->gameObject());
        host->close();
    }

    // The member record the server link holds.
    Member_DataInfo& member() { return link->CurrentMemberData; }
    // A failed load is reported but does not stop the test, hence the null result that callers may
    // get.
    engine::GameObject* instantiate(const std::string& resource, engine::GameObject* parent) {
        auto prefab = engine::Resources::load<engine::Prefab>(resource);
        EXPECT_TRUE(prefab) << resource;
        return prefab ? engine::instantiate(*prefab, parent->transform()) : nullptr;
    }
    // Frames with the host serviced between them, until `done` or a bound.
    bool pump(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before each frame and once more after the last, so a result that
        // arrives in the final frame still counts. The short sleep gives loopback traffic real
        // time to arrive; 600 frames sleep for at least 0.18 s.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host->service(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            eng.step();
        }
        return done();
    }
    // A few more frames for answers that may still be on their way.
    void settle() {
        // The condition is never met, so all 40 frames run. Called before uploads are counted, so
        // that a surplus one has time to show up.
        pump([] { return false; }, 40);
    }

    // The delivery form, open on the window stack, and the gift it exchanges.
    Form* openForm() {
        // The name is the one under which the game looks for the form; the cancellation test later
        // expects an object of this name to be gone.
        engine::GameObject* g = engine::GameObject::createRect("UI_GetGift(Clone)", mainCanvas->transform());
        auto* slide = g->addComponent<lerp_move_ani_public>();
        slide->t_localpos = {0, 0, 0};
        slide->o_localpos = {360, 0, 0};
        slide->move_obj = g;
        g->transform()->setLocalPosition({360, 0, 0});
        Form* form = g->addComponent<Form>();
        eng.step();
        // The slide runs from 360 to 0 and puts the form on the window stack, which the level of 1
        // confirms. Tests that send or cancel the order then watch the level fall back to 0.
        slide->set_go_move();
        eng.step(5);
        EXPECT_EQ(save_last_ui::lv, 1);

        Sys_Gift& gift = earth_sql::giftInfo;
        // Price and fruit of the exchange: 10 coins, 60 bananas and 40 oranges. The refund tests
        // expect exactly these amounts back.
        gift.SysGiftMain.sgm_cost = 10;
        Sys_Gift_Sub banana, orange;
        banana.sgs_small_code = "Small_Banana";
        banana.sgs_small_count = 60;
        banana.sgs_fruit_name = "香蕉";
        banana.sgs_fruit_count = 60;
        orange.sgs_small_code = "Small_Oranges";
        orange.sgs_small_count = 40;
        gift.SysGiftSubList = {banana, orange};
        earth_sql::Gift_Order.SysOrderMain.gu_id = guid("99999999-0000-0000-0000-000000000001");
        earth_sql::Gift_Order.SysOrderMain.som_status = 1;
        // Two banana rows, the spoiled one first: a refund that matched on the fruit code alone
        // would land in it. There is no orange row, so that refund has to create one.
        Member_Harvest dead, living;
        dead.mh_code = living.mh_code = "Small_Banana";
        dead.mh_count = 7;
        dead.mh_dead = 1;
        living.mh_count = 2;
        // Assigned and not appended, so a test that opens the form several times starts each round
        // from the same stock.
        earth_sql::pubMemberHarvest = {dead, living};
        return form;
    }
    static constexpr const char* kCancelQuestion = "確定取消\n 取消後將退還所有小果與金幣";
    void okOnCancelBox() {
        // The question stays in the box until an outcome replaces it, so a changed text is the
        // sign that the request has ended.
        box->setMessageText(kCancelQuestion);
        box->setCancel(true);
        // Mode 6 makes the OK button send the cancellation of the order.
        box->setTouchProMode(6);
        box->call_message();
        box->confinm->getComponent<engine::Button>()->press();
    }
    // The server answers an order write with the order it stored.
    void serverStoresOrders() {
        // Echoes the uploaded order back as its only data, so the client gets the status it has
        // just written, 3 for a cancellation and 2 for a sent order.
        plugin->answers[static_cast<int>(E::WriteMemberGiftOrder)] = [](const platform::EventPayload& sent) {
            return platform::EventPayload(envelope({std::get<std::string>(sent)}));
        };
    }
    // Member data is acknowledged with the bare text "ok", not with an envelope.
    void serverAcknowledgesMemberData() {
        plugin->answers[static_cast<int>(E::WriteMemberData)] = [](const platform::EventPayload&) {
            return platform::EventPayload(std::string("ok"));
        };
    }
    // Returns the box still unanswered; the test then calls check() with true for Yes or false for
    // No.
    ui_messageYesNo* yesNo(ui_messageYesNo::mode mode) {
        engine::GameObject* g = earth_sql::InsUI("ui/ui_messageYesNo");
        auto* question = g->getComponent<ui_messageYesNo>();
        question->whatmode = mode;
        return question;
    }

    std::unique_ptr<server::MessagingHost> host;
    // Shared with the host, so a test can change the answers and read what was received while the
    // host is running.
    std::shared_ptr<ScriptedPlugin> plugin;
    engine::Ref<QelPhoton_Manager> link;
    bool connected = false;
    Counters counters;
    ui_message_manager* box = nullptr;
};

// Coins go from 5 to 15, living bananas from 2 to 62, and a new living row takes the 40 oranges,
// while the 7 spoiled ones stay. Both the balance and the harvest are uploaded once.
TEST_F(ConfirmActions, ConfirmedCancellationRefundsOnceIntoTheLivingRow) {
    openForm();
    serverStoresOrders();
    okOnCancelBox();
    EXPECT_EQ(box->touch_pro_mode, 0);
    EXPECT_EQ(save_last_ui::lv, 0) << "the form left the window stack";
    EXPECT_TRUE(engine::GameObject::find(earth_sql::kOverlayObject));
    EXPECT_EQ(member().mbr_gold_coin, 5) << "nothing is paid back before the server confirms";

    // The echoed order is what triggers the refund, so the wait is for the balance to move.
    ASSERT_TRUE(pump([&] { return member().mbr_gold_coin != 5; }));
    EXPECT_EQ(plugin->last<Sys_Gift_Order>(E::WriteMemberGiftOrder).SysOrderMain.som_status, 3);
    EXPECT_EQ(member().mbr_gold_coin, 15);
    const auto& rows = earth_sql::pubMemberHarvest;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].mh_count, 7) << "spoiled fruit stays spoiled";
    EXPECT_EQ(rows[1].mh_count, 62);
    EXPECT_EQ(rows[2].mh_code, "Small_Oranges");
    EXPECT_EQ(rows[2].mh_count, 40);
    EXPECT_EQ(rows[2].mh_dead, 0);
    EXPECT_EQ(box->message_text->text, "已取消兌換");
    EXPECT_FALSE(engine::GameObject::find("UI_GetGift(Clone)"));
    settle();
    EXPECT_EQ(plugin->count(E::WriteMemberData), 1);
    EXPECT_EQ(plugin->last<Member_DataInfo>(E::WriteMemberData).mbr_gold_coin, 15);
    EXPECT_EQ(plugin->count(E::WriteMemberHarvest), 1);

    // A repeated answer pays nothing more.
    link->onEvent(static_cast<std::uint8_t>(E::WriteMemberGiftOrder),
                  envelope({JsonWriter::write(earth_sql::Gift_Order)}), platform::kPluginActor);
    // The same confirmation handed straight to the link leaves 15 coins and 62 bananas; paying
    // again would give 25 and 122.
    EXPECT_EQ(member().mbr_gold_coin, 15);
    EXPECT_EQ(earth_sql::pubMemberHarvest[1].mh_count, 62);
}

TEST_F(ConfirmActions, ARefundOntoAFullPurseStopsAtTheTop) {
    openForm();
    serverStoresOrders();
    okOnCancelBox();
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    // Set after the button press but before the answer is serviced, so the refund meets a balance
    // 3 below the limit. Adding 10 would overflow the 32-bit value; it has to stop at the maximum.
    member().mbr_gold_coin = kTop - 3;
    ASSERT_TRUE(pump([&] { return member().mbr_gold_coin != kTop - 3; }));
    EXPECT_EQ(member().mbr_gold_coin, kTop);
}

// Three ways for the cancellation to fail, with one shared outcome: a message in the open box, no
// overlay or mask left, and coins, fruit and order status as before.
TEST_F(ConfirmActions, RefusedLostOrUnsentCancellationRefundsNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
    };
    // The case without a link stays last: it logs out and nothing in the loop connects again.
    const Case cases[] = {
        {"refused",
         [this] {
             plugin->answers[static_cast<int>(E::WriteMemberGiftOrder)] = [](const platform::EventPayload&) {
                 return platform::EventPayload(envelope({"code:GDR003"}, "error"));
             };
         },
         "錯誤\n錯誤代碼:GDR003"},
        {"no answer", [] {}, "伺服器沒有回應，請稍後再試"},
        {"no link", [] { earth_sql_link::LogOutWithPhoton(); }, "伺服器沒有回應，請稍後再試"},
    };
    for (const Case& c : cases) {
        // Drops the refusal scripted by the first case, so the second one really meets a silent
        // server.
        plugin->answers.clear();
        box->message_text->text.clear();
        openForm();
        c.arrange();
        okOnCancelBox();
        auto answered = [&] { return box->message_text->text != kCancelQuestion; };
        pump(answered, 100);
        // The frames above take little real time, so a request without an answer is still pending.
        // One step of 31 seconds takes it past the 30 second limit.
        if (!answered()) eng.step(1, 31.0);  // the request times out
        EXPECT_EQ(box->message_text->text, c.message) << c.name;
        EXPECT_TRUE(box->isOpen()) << c.name;
        settle();
        EXPECT_FALSE(engine::GameObject::find(earth_sql::kOverlayObject)) << c.name;
        EXPECT_FALSE(mask->enabled()) << c.name;
        EXPECT_EQ(member().mbr_gold_coin, 5) << c.name;
        EXPECT_EQ(earth_sql::pubMemberHarvest.size(), 2u) << c.name;
        EXPECT_EQ(earth_sql::pubMemberHarvest[1].mh_count, 2) << c.name;
        EXPECT_EQ(plugin->count(E::WriteMemberData) + plugin->count(E::WriteMemberHarvest), 0) << c.name;
        EXPECT_EQ(earth_sql::Gift_Order.SysOrderMain.som_status, 1) << c.name << ": the order is not cancelled";
        // A later unrelated reply pays nothing either, and does not finish the cancellation's wait.
        earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_OrderCancel);
        // The wait is for the order's reply, so a member data reply must leave the overlay
        // standing as well as the coins.
        earth_sql::loadingIsOK(E::WriteMemberData);
        EXPECT_EQ(member().mbr_gold_coin, 5) << c.name;
        engine::GameObject* overlay = engine::GameObject::find(earth_sql::kOverlayObject);
        EXPECT_TRUE(overlay) << c.name;
        // The overlay is still waiting for an answer that will not come, so it is removed by hand
        // before the next case looks for a leftover one.
        if (overlay) eng.destroyImmediate(overlay);
        eng.step();
    }
}

// Mode 7 is the restart. Both the game's pointer to the link and its event subscription must be
// gone before the scene changes.
TEST_F(ConfirmActions, RestartLogsOutAndLoadsTheOpeningScene) {
    box->setTouchProMode(7);
    box->touch_pro();
    EXPECT_FALSE(earth_sql::QelPhotonMgr);
    EXPECT_FALSE(earth_sql_link::subscribed());
    eng.step();
    const auto& scenes = eng.scenes();
    // The asset folder is a temporary one, so the scene itself may fail to load; an error naming
    // "Opening" proves the request just as well.
    const bool loaded = scenes.activeSceneName() == "Opening";
    const bool attempted = scenes.lastError() && scenes.lastError()->describe().find("Opening") != std::string::npos;
    EXPECT_TRUE(loaded || attempted) << "the scene \"Opening\" was asked for";
}

// The Yes round finds no first number and saves the whole contact. The No round puts another
// number in the record and types a new phone: the order carries the typed phone while the record
// keeps its own.
TEST_F(ConfirmActions, ChangedContactDataIsSavedOnlyOnYesAndEitherAnswerSendsTheOrder) {
    serverStoresOrders();
    serverAcknowledgesMemberData();
    for (bool yes : {true, false}) {
        Form* form = openForm();
        if (!yes) form->phone = "0987654321";
        const std::string phone = form->phone;  // the form goes when the order is sent
        // An empty first number is where Yes may store the phone; for No, a differing one would
        // reveal an unwanted save.
        member().mbr_tel1 = yes ? "" : "0911111111";
        ui_messageYesNo* question = yesNo(ui_messageYesNo::mode::saveinfo);
        question->check(yes);
        EXPECT_EQ(save_last_ui::lv, 0);
        ASSERT_TRUE(pump([&] { return box->message_text->text == "送出成功"; })) << "yes " << yes;
        auto order = plugin->last<Sys_Gift_Order>(E::WriteMemberGiftOrder);
        EXPECT_EQ(order.SysOrderMain.som_status, 2);
        EXPECT_EQ(order.SysOrderMain.som_name, "王小明");
        EXPECT_EQ(order.SysOrderMain.som_phone, phone);
        EXPECT_EQ(order.SysOrderMain.som_price, 10);
        EXPECT_EQ(order.SysOrderMain.som_count, 1);
        ASSERT_EQ(order.SysOrderSubList.size(), 2u);
        // Each fruit line has to carry the id of the main order, which is what ties the two
        // together.
        EXPECT_EQ(order.SysOrderSubList[0].som_gu_id, order.SysOrderMain.gu_id);
        EXPECT_EQ(order.SysOrderSubList[0].sos_small_code, "Small_Banana");
        EXPECT_EQ(order.SysOrderSubList[0].sos_fruit_name, "香蕉");
        EXPECT_EQ(box->touch_pro_mode, 5);
        EXPECT_FALSE(mask->enabled()) << "yes " << yes << ": the confirmation releases the mask";
        EXPECT_FALSE(counters.order);
        box->confinm->getComponent<engine::Button>()->press();
        // Cleared so that the next round's wait cannot be satisfied by this round's success
        // message.
        box->message_text->text.clear();
    }
    EXPECT_EQ(plugin->count(E::WriteMemberData), 1) << "only Yes saves the contact data";
    EXPECT_EQ(member().mbr_real_name, "王小明");
    EXPECT_EQ(member().mbr_real_addaress, "台北市信義路1號");
    EXPECT_EQ(member().mbr_tel1, "0911111111") << "No kept what was there";
    EXPECT_TRUE(member().mbr_tel2.empty());
}

// The first number is taken by another phone, so the typed one replaces the second. The record
// changes as soon as Yes is given, hence no waiting here.
TEST_F(ConfirmActions, SecondPhoneGoesIntoTheSecondNumber) {
    serverStoresOrders();
    serverAcknowledgesMemberData();
    member().mbr_tel1 = "0911111111";
    member().mbr_tel2 = "0922222222";
    openForm();
    yesNo(ui_messageYesNo::mode::saveinfo)->check(true);
    EXPECT_EQ(member().mbr_tel1, "0911111111");
    EXPECT_EQ(member().mbr_tel2, "0912345678");
}

class LifeWaterBox : public ConfirmActions {
protected:
    // One tool in three rows: a gift of 1 (source 3), then bought stocks of 2 and 4 (source 5).
    // Purchases may go only into the first row of source 5.
    LifeWaterBox() {
        engine::GameObject* g = engine::GameObject::createRect("useHpAdd(Clone)", mainCanvas->transform());
        panel = g->addComponent<LifeWater>();
        panel->use = engine::GameObject::createRect("usecount", g->transform())->addComponent<engine::Text>();
        panel->owned = engine::GameObject::createRect("count", g->transform())->addComponent<engine::Text>();
        // Unit 2 is paid from the farm coins, unit 1 from the gold coins, as the case table of the
        // last life water test shows.
        panel->tool.price_unit = 2;
        member().mbr_farm_coin = 100;
        Member_Tool gift, bought, boughtAgain;
        gift.st_gu_id = bought.st_gu_id = boughtAgain.st_gu_id = guid(panel->gu.c_str());
        gift.mt_source = 3;
        gift.mt_count = 1;
        bought.mt_source = boughtAgain.mt_source = 5;
        bought.mt_count = 2;
        boughtAgain.mt_count = 4;
        earth_sql::pubMemberTool = {gift, bought, boughtAgain};
    }
    LifeWater* panel = nullptr;
};

// The price is for the whole purchase: 3 bottles at 30 leave 70 of 100 coins. The first bought row
// goes from 2 to 5, the panel's total from 7 to 10, and the chosen count returns to 1.
TEST_F(LifeWaterBox, BoughtBottlesGoIntoTheFirstBoughtStockOnly) {
    panel->use->text = "3";
    panel->total = 7;
    panel->price = 30;
    yesNo(ui_messageYesNo::mode::justBuy)->check(true);
    EXPECT_EQ(member().mbr_farm_coin, 70);
    const auto& stock = earth_sql::pubMemberTool;
    ASSERT_EQ(stock.size(), 3u);
    EXPECT_EQ(stock[0].mt_count, 1);
    EXPECT_EQ(stock[1].mt_count, 5);
    EXPECT_EQ(stock[2].mt_count, 4);
    EXPECT_EQ(panel->use->text, "1");
    EXPECT_EQ(panel->total, 10);
    EXPECT_EQ(panel->owned->text, "Ｘ10");
    settle();
    EXPECT_EQ(plugin->count(E::WriteMemberTool), 1);
    EXPECT_EQ(plugin->count(E::WriteMemberData), 1);

    // Without a bought stock a new one is made.
    earth_sql::pubMemberTool.resize(1);
    panel->use->text = "2";
    // Only the gift row is left, and it must not be topped up: a second row appears with source 5,
    // its own id and the member's id.
    yesNo(ui_messageYesNo::mode::justBuy)->check(true);
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 2u);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_source, 5);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 2);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mbr_gu_id, member().gu_id);
    EXPECT_FALSE(earth_sql::pubMemberTool[1].gu_id.isEmpty());
}

// The 4 bottles are paid for with 20 coins and drunk at once, so the bag rows stay as they are.
// Answering No in either mode then leaves both coins and bag alone.
TEST_F(LifeWaterBox, MissingBottlesArePaidThenDrunk) {
    panel->use->text = "4";
    panel->price = 20;
    yesNo(ui_messageYesNo::mode::buyHpWater)->check(true);
    EXPECT_EQ(member().mbr_farm_coin, 80);
    EXPECT_EQ(panel->drunk, (std::vector<int>{4}));
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 2) << "nothing goes into the bag";
    yesNo(ui_messageYesNo::mode::buyHpWater)->check(false);
    yesNo(ui_messageYesNo::mode::justBuy)->check(false);
    EXPECT_EQ(member().mbr_farm_coin, 80) << "No buys nothing";
}

TEST_F(LifeWaterBox, TooFewCoinsOrNoPriceBuysNothing) {
    struct Case {
        int unit;
        int price;
        const char* message;
    };
    member().mbr_gold_coin = 10;
    // Each price is one above the balance it is drawn on: 101 against 100 farm coins, 11 against
    // 10 gold. Unit 0 names no purse, so it is refused without a message.
    const Case cases[] = {{2, 101, "豆幣不足"}, {1, 11, "金幣不足"}, {0, 1, ""}};
    for (const Case& c : cases) {
        box->message_text->text.clear();
        panel->tool.price_unit = c.unit;
        panel->price = c.price;
        panel->use->text = "1";
        // Both modes share the refusal, so each case runs through drinking at once as well as
        // buying into the bag.
        for (auto mode : {ui_messageYesNo::mode::buyHpWater, ui_messageYesNo::mode::justBuy}) yesNo(mode)->check(true);
        EXPECT_EQ(box->message_text->text, c.message) << c.unit;
        EXPECT_EQ(member().mbr_farm_coin, 100) << c.unit;
        EXPECT_EQ(member().mbr_gold_coin, 10) << c.unit;
        EXPECT_TRUE(panel->drunk.empty()) << c.unit;
        EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 2) << c.unit;
    }
    panel->tool.price_unit = 2;
    // The price is still 1 from the last case and unit 2 can pay it, so the unreadable count is
    // the one thing that stops this purchase.
    panel->use->text = "兩瓶";
    yesNo(ui_messageYesNo::mode::justBuy)->check(true);
    EXPECT_EQ(member().mbr_farm_coin, 100) << "a count that is not a number buys nothing";
    settle();
    EXPECT_EQ(plugin->count(E::WriteMemberTool), 0);
}

// The keys left are ms_key minus ms_use_key. The open map is the second farm's, so unlocking the
// first row found would be caught.
TEST_F(ConfirmActions, AKeyUnlocksTheFarmOfTheMapOnlyWhileKeysAreLeft) {
    earth_sql::nowMapCode = "tpe_2";
    Member_Farm first, shown;
    first.mf_map_code = "tpe_1";
    shown.mf_map_code = "tpe_2";
    earth_sql::pubMemberFarm = {first, shown};
    // The two lock notices a player would have open; a successful unlock has to close them both.
    engine::GameObject::create("KeyTip(Clone)");
    engine::GameObject::create("LockNotian(Clone)");

    yesNo(ui_messageYesNo::mode::onlockNotian)->check(true);  // no key counters: no keys
    Member_Success keys;
    // One key earned and one used leaves none, so this Yes must change neither the farm nor the
    // counter.
    keys.ms_key = 1;
    keys.ms_use_key = 1;
    earth_sql::pubMemberSuccess = {keys};
    yesNo(ui_messageYesNo::mode::onlockNotian)->check(true);
    EXPECT_EQ(earth_sql::pubMemberFarm[1].mf_unlock, 0);
    EXPECT_EQ(earth_sql::pubMemberSuccess[0].ms_use_key, 1);

    // Two earned and one used leaves a single key. Yes spends it and opens the farm whose map code
    // is "tpe_2".
    earth_sql::pubMemberSuccess[0].ms_key = 2;
    yesNo(ui_messageYesNo::mode::onlockNotian)->check(true);
    EXPECT_EQ(earth_sql::pubMemberSuccess[0].ms_use_key, 2);
    EXPECT_EQ(earth_sql::pubMemberFarm[0].mf_unlock, 0);
    EXPECT_EQ(earth_sql::pubMemberFarm[1].mf_unlock, 1);
    eng.step();
    EXPECT_FALSE(engine::GameObject::find("KeyTip(Clone)"));
    EXPECT_FALSE(engine::GameObject::find("LockNotian(Clone)"));
    settle();
    // Three times Yes but one upload of each kind: the two refused attempts sent nothing.
    EXPECT_EQ(plugin->count(E::WriteMemberSuccess), 1);
    EXPECT_EQ(plugin->count(E::WriteMemberFarm), 1);

    // No: the box goes away, nothing is spent.
    earth_sql::pubMemberSuccess[0].ms_key = 3;
    // One key is available again (3 earned, 2 used), so it is the answer No and not a lack of keys
    // that keeps the counter at 2. The box shows it is closing by its new name.
    ui_messageYesNo* question = yesNo(ui_messageYesNo::mode::onlockNotian);
    question->check(false);
    eng.step();
    EXPECT_EQ(question->gameObject()->name(), "des_in_3_time");
    EXPECT_EQ(earth_sql::pubMemberSuccess[0].ms_use_key, 2);
}

// A key is available but the member has no farm on this map, so the farm has to be found before
// the key is counted as used.
TEST_F(ConfirmActions, AKeyIsNotSpentWithoutAFarmToOpen) {
    earth_sql::nowMapCode = "hua_1";
    Member_Success keys;
    keys.ms_key = 1;
    earth_sql::pubMemberSuccess = {keys};
    earth_sql::pubMemberFarm.clear();
    yesNo(ui_messageYesNo::mode::onlockNotian)->check(true);
    EXPECT_EQ(earth_sql::pubMemberSuccess[0].ms_use_key, 0);
}

}  // namespace
