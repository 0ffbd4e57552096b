// The temple's incense sticks by the device clock (manual clock): the burn level over an hour,
// the save entry per member across a restart of the app and a change of member in one run, an
// unreadable or partial entry, a member id that cannot name a file; and the donation panel's
// amount and donation against the live coins.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "economy/AddXinXinICon.h"
#include "economy/EconomyStatics.h"
#include "economy/UI_GiveGodMoney.h"
#include "economy/XinXin.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Transform.h"
#include "engine/draw/Material.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/get_map_name.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Purchase.h"
#include "platform/services/Services.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/InputField_V001_public.h"

namespace {

// The head travels this far over a whole burn, so the drop expected at any moment is this value
// times the burnt share, 1 - AlphaPos.
constexpr float kHeadMove = -0.5f;

platform::SaveStore& store() { return platform::Services::current().saveStore; }

// The count runs over every event logged so far, so the tests compare running totals, not the
// events of the last step.
int eventsNamed(const std::string& name) {
    int n = 0;
    for (const auto& e : platform::Services::current().analytics.events()) n += e.name == name;
    return n;
}

// Each test builds the scene by hand, drives it through the icon and then reads two things: which
// sticks are active, and the records in the save store. The manual device clock moves only through
// advance(), so stepping frames for an animation never burns a stick further.
class TempleTest : public economytest::EconomyTest {
protected:
    TempleTest() {
        link.member.mbr_id = "A1001";
        // This must be set before the icon gets its first frame, because on another map code the
        // icon destroys itself.
        get_map_name::Map_code = "cwh_2";
        sound("audio_open");
    }

    // The scene's sticks and the incense icon, as a map opening builds them.
    void openTemple() {
        // The sticks stand under the club, complete with head and component, before the icon is
        // created and the first frame runs. Their object names are also the codes in the save
        // records, so "Xin_1" to "Xin_3" must stay as they are.
        engine::GameObject* club = object("XinXinClub", {0, 2, 0});
        for (int i = 1; i <= 3; ++i) {
            engine::GameObject* stick = engine::GameObject::create("Xin_" + std::to_string(i));
            stick->transform()->setParent(club->transform(), false);
            stick->transform()->setLocalPosition({static_cast<float>(i), 0, 0});
            stick->addComponent<engine::SpriteRenderer>();
            engine::GameObject* head = engine::GameObject::create("head");
            head->transform()->setParent(stick->transform(), false);
            head->transform()->setLocalPosition({0, 1, 0});
            auto* x = stick->addComponent<XinXin>();
            x->Head = head;
            // Head and HeadMoveValue are filled in before frames(1), so the component's first
            // frame already finds them.
            x->HeadMoveValue = kHeadMove;
        }
        icon = object("xin_icon")->addComponent<AddXinXinICon>();
        // The clips are set by path but counted by their last part: "sound/use" is asked for as
        // "use" in audioPlays.
        icon->AddSound = "sound/use";
        icon->KiKonKing = "sound/exe_get";
        frames(1);
    }
    // The app closes: the scene goes and the statics start again; the save entries stay.
    void restart() {
        // The scene goes first, while the statics still describe it. After the reset the next
        // openTemple can learn about earlier sticks only from the save store.
        closeTemple();
        economy::resetStatics();
    }
    // On its own this keeps the statics, which is how a map change or a new login within one run
    // is played. The null check lets it run when one of the two objects is already gone.
    void closeTemple() {
        for (const char* name : {"XinXinClub", "xin_icon"})
            if (engine::GameObject* g = engine::GameObject::find(name)) engine.destroyImmediate(g);
        frames(1);
    }
    // Sticks are numbered from 1 as in their names, while the list starts at 0. It relies on the
    // list being in name order, and at() throws if a stick has not registered.
    static engine::GameObject* stick(int i) {
        return AddXinXinICon::AllXinXin.at(static_cast<std::size_t>(i - 1)).get();
    }
    static std::vector<bool> shown() {
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i) out.push_back(stick(i)->activeSelf());
        return out;
    }
    // The records of the member's save entry.
    static nlohmann::json saved(const std::string& id) {
        // The part before "?" is the file name that fileExists() takes, and the tag picks the
        // entry inside it. A missing entry gives a null value and unparsable text a discarded one,
        // without an exception, so both fail the callers' is_array() check.
        auto text = store().load("XinData" + id + "?tag=info_json");
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
    int audioPlays(const std::string& clip) {
        return engine::AudioSystem::of(engine).headless()->plays(clip, "audio_open");
    }

    AddXinXinICon* icon = nullptr;
};

TEST_F(TempleTest, AStickBurnsAnHourOfDeviceTimeAndKeepsBurningAcrossARestart) {
    // The store has to start empty, or the three records read below could come from an earlier
    // run.
    EXPECT_FALSE(store().fileExists("XinDataA1001"));
    openTemple();
    // The first stick made writes three never-lit records before any stick shows.
    const nlohmann::json fresh = saved("A1001");
    ASSERT_TRUE(fresh.is_array());
    ASSERT_EQ(fresh.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh[i]["XinCode"], "Xin_" + std::to_string(i + 1));
        EXPECT_EQ(fresh[i]["StartTime"], "0001-01-01 00:00:00");
    }
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

    // Lit at 08:00:00 (the fixture's device clock), it drops into place and saves.
    const engine::Vector3 place = stick(1)->transform()->position();
    icon->AddXinXinInXinLu();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(stick(1)->transform()->position().y, place.y + icon->DisOfXinlu);
    frames(20);
    EXPECT_FLOAT_EQ(stick(1)->transform()->position().y, place.y);
    EXPECT_EQ(audioPlays("use"), 1);
    EXPECT_EQ(saved("A1001")[0]["StartTime"], "2024-05-01 08:00:00");
    EXPECT_EQ(saved("A1001")[0]["EndTime"], "2024-05-01 09:00:00");
    EXPECT_EQ(saved("A1001")[1]["StartTime"], "0001-01-01 00:00:00");

    // The level falls in a straight line from 1 to 0.26 over 3600 seconds. After 1800 it is 1 -
    // 0.74 * 0.5 = 0.63, and the head has moved -0.5 * 0.37 = -0.185.
    advance(1800);
    frames(2);
    auto* x = stick(1)->getComponent<XinXin>();
    EXPECT_NEAR(x->AlphaPos, 0.63f, 1e-4);
    EXPECT_NEAR(x->GetMaterial->getFloat("_float"), 0.63f, 1e-4);
    const engine::Vector3 head = x->Head->transform()->position();
    EXPECT_NEAR(head.y - x->HeadInitPos.y, kHeadMove * (1 - 0.63f), 1e-3);

    // The game is closed for 20 minutes: the stick shows at its level when the map opens again.
    restart();
    // With the 1800 seconds before the restart this makes 3000, so a sixth of the hour is left:
    // 0.26 + 0.74 / 6, about 0.383.
    advance(1200);
    openTemple();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_NEAR(stick(1)->getComponent<XinXin>()->AlphaPos, 0.26f + 0.74f / 6, 1e-4);
    // Still shown at 09:00:00 exactly, hidden on the first frame after it.
    advance(600);
    frames(1);
    EXPECT_TRUE(stick(1)->activeSelf());
    advance(1);
    frames(1);
    EXPECT_FALSE(stick(1)->activeSelf());
    // Lit again by the next drop.
    icon->AddXinXinInXinLu();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // 3601 seconds have passed since 08:00:00. The new start time shows that the burnt-out first
    // stick was lit afresh, ahead of the two never lit.
    EXPECT_EQ(saved("A1001")[0]["StartTime"], "2024-05-01 09:00:01");
}

TEST_F(TempleTest, OneStickADropTheThirdRingsAndAFourthLightsAndSavesNothing) {
    openTemple();
    // No frame runs between the drops, so each one must see at once that the stick before it is
    // taken.
    for (int i = 0; i < 3; ++i) icon->AddXinXinInXinLu();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(audioPlays("exe_get"), 1);
    const auto before = store().load("XinDataA1001?tag=info_json");
    // The clock moves on so that a rewritten record would carry another time; without this, a
    // wrong save could produce the same text and go unnoticed.
    advance(60);
    icon->AddXinXinInXinLu();
    EXPECT_EQ(store().load("XinDataA1001?tag=info_json"), before);
    EXPECT_EQ(audioPlays("exe_get"), 1);
    EXPECT_EQ(eventsNamed("點擊插香"), 4) << "every drop on the censer is counted";
    // The development key Q hides the sticks and saves nothing.
    icon->ResetXinXin();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(store().load("XinDataA1001?tag=info_json"), before);
}

TEST_F(TempleTest, EachMemberHasHisOwnSticksAlsoWithinOneRun) {
    openTemple();
    icon->AddXinXinInXinLu();
    // closeTemple and not restart: the first member's records are still in the statics when the
    // second logs in, and must not be used for him.
    closeTemple();
    // Another member logs in without the app closing.
    link.member.mbr_id = "B2002";
    openTemple();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    icon->AddXinXinInXinLu();
    // The second member lights one stick more than the first. If records leaked between them, the
    // first member's second stick would show or be saved as lit.
    icon->AddXinXinInXinLu();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    closeTemple();
    link.member.mbr_id = "A1001";
    openTemple();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(saved("A1001")[1]["StartTime"], "0001-01-01 00:00:00") << "B's sticks were not saved into A's file";
    EXPECT_EQ(saved("B2002")[1]["StartTime"], "2024-05-01 08:00:00");
}

TEST_F(TempleTest, AnUnreadableOrPartialFileGivesNeverLitSticksAndIsRewrittenAtTheNextLighting) {
    // At the fixture's 08:00:00 this stick has been burning for ten minutes, so it must show
    // wherever its record can be read.
    const std::string lit = R"({"XinCode":"Xin_2","StartTime":"2024-05-01 07:50:00","EndTime":"2024-05-01 08:50:00"})";
    struct Case {
        const char* what;
        std::string text;
        std::vector<bool> shown;
    };
    // A bad record costs only itself: the readable Xin_2 still shows beside a broken Xin_1, and
    // sticks without a record count as never lit.
    const Case cases[] = {
        {"not JSON", "{{{", {false, false, false}},
        {"not an array", lit, {false, false, false}},
        {"one record of three", "[" + lit + "]", {false, true, false}},
        {"a record with a broken date",
         "[" + lit + R"(,{"XinCode":"Xin_1","StartTime":"yesterday","EndTime":"2024-05-01 08:50:00"}])",
         {false, true, false}},
        {"unknown codes and no objects", R"([1,"x",{"XinCode":"Xin_9"},null])", {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store().save("XinDataA1001?tag=info_json", c.text));
        openTemple();
        EXPECT_EQ(shown(), c.shown);
        icon->AddXinXinInXinLu();
        const nlohmann::json after = saved("A1001");
        ASSERT_TRUE(after.is_array());
        int ofThree = 0;
        // Only records of the three real sticks are counted. Entries that are not objects fail
        // contains(), and "Xin_9" is left out by name, so the check does not depend on whether
        // such leftovers are kept.
        for (const auto& r : after)
            ofThree +=
                r.contains("XinCode") && r["XinCode"].get<std::string>().starts_with("Xin_") && r["XinCode"] != "Xin_9";
        EXPECT_EQ(ofThree, 3) << after.dump();
        // Without the reset the next case would find this case's records in the statics and might
        // not show what its own text gives.
        restart();
    }
    // A file that is no save-store file at all is set aside and reads as holding nothing.
    ASSERT_TRUE(store().folder().write("XinDataA1001", std::string("\x01\x02garbage", 9)));
    openTemple();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    icon->AddXinXinInXinLu();
    EXPECT_EQ(saved("A1001").size(), 3u);
}

TEST_F(TempleTest, AMemberIdThatIsNoPlainIdNamesNoFile) {
    for (const char* id : {"../A1001", "a/b", "", "A 1", "..", "名"}) {
        SCOPED_TRACE(id);
        link.member.mbr_id = id;
        // An empty entry name stands for "cannot be saved". The stick still lights in memory,
        // while SaveToEs2 reports false.
        EXPECT_EQ(XinXin::entryFor(id), "");
        openTemple();
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
        icon->AddXinXinInXinLu();
        EXPECT_TRUE(stick(1)->activeSelf()) << "lit for this visit";
        EXPECT_FALSE(XinXin::SaveToEs2());
        restart();
    }
    // With the error code, a folder that was never created gives an empty walk instead of an
    // exception.
    std::error_code ignored;
    for (const auto& f : std::filesystem::directory_iterator(store().folder().root(), ignored))
        EXPECT_FALSE(f.path().filename().string().starts_with("XinData")) << f.path();
    // The parent folder is searched too, because "../A1001" used as a path could put a file there,
    // outside the store's root.
    for (const auto& f : std::filesystem::directory_iterator(store().folder().root().parent_path(), ignored))
        EXPECT_FALSE(f.path().filename().string().starts_with("A1001")) << f.path();
    EXPECT_EQ(XinXin::entryFor("Ab-9_z"), "XinDataAb-9_z?tag=info_json");
}

TEST_F(TempleTest, TheIconRemovesItselfOnEveryOtherMap) {
    // This overrides the map code from the constructor and has to come before the icon's first
    // frame.
    get_map_name::Map_code = "tpe_1";
    object("XinXinClub");
    object("xin_icon")->addComponent<AddXinXinICon>();
    frames(2);
    EXPECT_EQ(engine::GameObject::find("xin_icon"), nullptr);
}

// The donation panel: an amount field with its limit, plus and minus, the coin template.
class DonationTest : public economytest::EconomyTest {
protected:
    // The panel is wired by hand as its prefab would be, and the coins are set before the first
    // frame, in which the panel takes over its text and limit.
    DonationTest() {
        sound("audio_open");
        link.member.mbr_farm_coin = 100;
        engine::GameObject* panel = engine::GameObject::createRect("UI_GiveGodMoney");
        panel->transform()->setParent(mainCanvas->transform(), false);
        give = panel->addComponent<UI_GiveGodMoney>();
        engine::GameObject* coins = engine::GameObject::createRect("coins");
        coins->transform()->setParent(panel->transform(), false);
        coinText = coins->addComponent<engine::Text>();
        give->FarmCoinText = coins;
        engine::GameObject* field = engine::GameObject::createRect("coin_count");
        field->transform()->setParent(panel->transform(), false);
        amount = field->addComponent<engine::InputField>();
        amount->contentType = engine::InputField::ContentType::IntegerNumber;
        limit = field->addComponent<InputField_V001_public>();
        // Any change of the text, typed or stepped by a button, goes through the limit. That is
        // how "250" turns into "100" within setText.
        amount->onValueChanged.addListener([this](const std::string&) { limit->OnValueChange(); });
        give->coin_count = amount;
        engine::GameObject* coin = engine::GameObject::createRect("coin");
        coin->transform()->setParent(panel->transform(), false);
        // The template stays hidden and is named "coin"; its copies are called "coin(Clone)",
        // which lets flying() count them without the template.
        coin->setActive(false);
        give->FarmCoin = coin;
        for (const char* name : {"path_0", "path_1"}) {
            engine::GameObject* p = engine::GameObject::createRect(name);
            p->transform()->setParent(panel->transform(), false);
            give->path.emplace_back(p);
        }
        give->CoinEffect = "sound/audio_get";
        frames(1);
    }
    int flying() const {
        int n = 0;
        for (engine::Transform* t : give->transform()->children()) n += t->gameObject()->name() == "coin(Clone)";
        return n;
    }
    void type(const std::string& text) { amount->setText(text); }

    UI_GiveGodMoney* give = nullptr;
    engine::Text* coinText = nullptr;
    engine::InputField* amount = nullptr;
    InputField_V001_public* limit = nullptr;
};

TEST_F(DonationTest, TheCoinsShownLimitTheAmountAndPlusAndMinusStepItTappedOrHeld) {
    EXPECT_EQ(coinText->text, "還有 100 豆幣");
    EXPECT_EQ(limit->Max_Count, 100);
    type("250");
    EXPECT_EQ(amount->text, "100") << "never above the coins";

    type("0");
    // The single step of a tap comes with the release, and only if the button was held for less
    // than a second.
    give->add_down_but();
    frames(30);
    give->add_up_but();
    EXPECT_EQ(amount->text, "1") << "a tap shorter than a second adds exactly one";
    frames(60);
    EXPECT_EQ(amount->text, "1") << "nothing while no button is held";

    // Held: nothing in the first second, then one every 0.03 s.
    give->add_down_but();
    frames(60);
    EXPECT_EQ(amount->text, "1");
    // One second at 0.03 s a step gives about 33 steps. Steps can only fall on frames, and one
    // every second frame would give 30, hence the range.
    frames(60);
    const int held = std::stoi(amount->text) - 1;
    EXPECT_GE(held, 30);
    EXPECT_LE(held, 34);
    give->add_up_but();
    EXPECT_EQ(std::stoi(amount->text), held + 1) << "a release after holding adds nothing";

    // Pressed and released with no frame between, which is the shortest tap and still counts as
    // one step.
    give->red_down_but();
    give->red_up_but();
    EXPECT_EQ(std::stoi(amount->text), held);
    type("0");
    give->red_down_but();
    give->red_up_but();
    EXPECT_EQ(amount->text, "0") << "never below none";
    type("100");
    give->add_down_but();
    give->add_up_but();
    EXPECT_EQ(amount->text, "100") << "never above the coins";
}

TEST_F(DonationTest, DonatingTakesTheCoinsFliesAtMostTwentyAndAsksTheServer) {
    type("35");
    give->GiveToYoulaGod();
    EXPECT_EQ(link.member.mbr_farm_coin, 65);
    // One coin flies for each bean given, up to 20: 35 beans give 20 copies, and the 3 beans
    // further down give 3.
    EXPECT_EQ(flying(), 20);
    EXPECT_EQ(amount->text, "0");
    ASSERT_EQ(link.purchases.size(), 1u);
    EXPECT_EQ(link.purchases[0].mp_kind, Member_Purchase::Donation);
    EXPECT_EQ(link.purchases[0].mp_unit, 2);
    EXPECT_EQ(link.purchases[0].mp_cost, 35);
    EXPECT_EQ(link.count("Data"), 0) << "the server takes the coins itself";
    EXPECT_EQ(eventsNamed("點擊捐獻香油錢"), 1);
    // The coins scatter, wait, fly along the path shrinking and end in the effect and sound.
    frames(60 * 3);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(engine::AudioSystem::of(engine).headless()->plays("audio_get", "audio_open"), 20);

    type("3");
    give->GiveToYoulaGod();
    EXPECT_EQ(flying(), 3);
    EXPECT_EQ(link.member.mbr_farm_coin, 62);
}

TEST_F(DonationTest, NothingOrMoreThanTheLiveCoinsDonatesNothing) {
    // The first call comes before anything is typed, so the untouched field must count as nothing,
    // just like "0".
    give->GiveToYoulaGod();
    type("0");
    give->GiveToYoulaGod();
    // Typed while there were 100; 40 were spent elsewhere since.
    type("80");
    // The coins change behind the field's back: no text change fires, so "80" stays until the
    // donation compares it with the live 60. It then refuses the whole amount instead of giving
    // the 60, and only corrects the field.
    link.member.mbr_farm_coin = 60;
    give->GiveToYoulaGod();
    EXPECT_EQ(link.member.mbr_farm_coin, 60);
    EXPECT_TRUE(link.purchases.empty());
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(eventsNamed("點擊捐獻香油錢"), 0);
    EXPECT_EQ(amount->text, "60") << "the amount falls to what is left";
}

}  // namespace
