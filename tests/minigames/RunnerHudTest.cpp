// The runner's HUD over its prefab RunRun3/Lifecycle with the player: the idle totals, a run
// started through the play counter (none without the materials record, which is asked for),
// the hearts, the run end adding and uploading the loot, the tally and the tutorial's stop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_TeachObj.h"
#include "minigames/RunRun3_UI_Update.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "state/earth_sql.h"
#include "tests/minigames/RunnerPlayerFixture.h"

namespace runnerplayer {
namespace {

using RunRun3::UI_Update;

// Runs the real HUD, player and play counter from the prefab and checks labels, panels, the clock
// and the shared materials record. open() comes first in the HUD tests: it sets the record, builds
// the prefab and looks up the components; grant() then gives plays for ClickPlay to spend. The
// link is the channel for both directions: the HUD's requests are counted on it, and the tests
// post the server's answers to it by hand.
class HudTest : public PlayerTest {
protected:
    HudTest() {
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        link->CurrentMemberData.mbr_alias = "小農";
        link->CurrentMemberData.mbr_sys_img = "A3";
        // The counters see whatever passes over this channel, including the answers a test posts
        // itself, so a posted GetMemberItem also raises itemReads by one.
        link->QelEventCallBack.add([this](Enum_QelEvent e, Enum_EventStatus, const std::string&) {
            if (e == Enum_QelEvent::WriteMemberItem) ++itemWrites;
            if (e == Enum_QelEvent::GetMemberItem) ++itemReads;
        });
    }
    // The HUD and the run's services as the scene has them.
    void open(std::optional<Member_Item> materials) {
        // The record is static and outlives a test, so it is set on each opening, and before the
        // build because the HUD looks at it as it starts.
        NuTripe::GetPlayerData::M_Item = materials;
        // Removed at once, so that the search for "Player" below finds the prefab's player and not
        // the fixture's; the pointer is stale until it is assigned again there.
        eng.destroyImmediate(player->gameObject());  // the scene makes its own
        // As the runner scene includes it.
        engine::SceneLoader loader(eng);
        ASSERT_TRUE(
            loader.build(nlohmann::json::parse(R"({"objects": [{"include": "RunRun3/Lifecycle"}]})"), "hud", nullptr))
            << loader.error().describe();
        loader.finish();
        eng.step(2);
        hud = engine::GameObject::find("Canvas")->getComponent<UI_Update>();
        ASSERT_NE(hud, nullptr);
        player = engine::GameObject::find("Player")->getComponent<RunRun3::PlayerControl>();
        ASSERT_NE(player, nullptr);
        counter = engine::GameObject::find("PlayCountCheck")->getComponent<PlayCountCheck>();
    }
    static Member_Item items(int grass, int wood, int iron, int copper, int rock) {
        Member_Item m;
        m.mi_grass = grass, m.mi_wood = wood, m.mi_iron = iron, m.mi_copper = copper, m.mi_rock = rock;
        return m;
    }
    // Indices follow the order of the arguments of items(): 0 is grass, 1 wood, 2 iron and 4 rock.
    std::string idleTotal(int i) const { return hud->GetNoRuningsUI[static_cast<std::size_t>(i)].m_text->text; }
    bool active(const char* path) const {
        engine::GameObject* g = engine::GameObject::find(path);
        return g && g->activeInHierarchy();
    }
    // ClickPlay takes its play from NowCount, so grant(3) leaves 2 after one started run and
    // grant(0) makes it refuse.
    void grant(int plays) {
        PlayCountCheck::GetPlay_Count = Member_Play_Count();
        counter->NowCount = plays;
    }

    QelPhoton_Manager* link = nullptr;
    UI_Update* hud = nullptr;
    PlayCountCheck* counter = nullptr;
    int itemWrites = 0;
    int itemReads = 0;
};

TEST_F(HudTest, IntToK) {
    // Amounts up to 1000 stay as they are. Above that digits are cut, not rounded: 1009 has no
    // full hundredth and gives "1k", 1234 gives "1.23k". From 100000 on one decimal is left, so
    // 123456 gives "123.4k" and 100099 gives "100k".
    const std::pair<int, const char*> cases[] = {
        {1000, "1000"},   {1001, "1k"},     {1009, "1k"},       {1050, "1.05k"}, {1234, "1.23k"}, {1200, "1.20k"},
        {100000, "100k"}, {100099, "100k"}, {123456, "123.4k"}, {-3, "-3"},      {0, "0"},        {100100, "100.1k"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(UI_Update::IntToK(t), text) << t;
}

TEST_F(HudTest, IdlePanelShowsTheTotalsNameAndTheTutorialOnlyToANewcomer) {
    // One material above zero is enough to count as an experienced player, so the tutorial stays
    // closed and the clock runs.
    open(items(1050, 1009, 3, 0, 123456));
    EXPECT_EQ(idleTotal(0), "1.05k");
    EXPECT_EQ(idleTotal(1), "1k");
    EXPECT_EQ(idleTotal(2), "3");
    EXPECT_EQ(idleTotal(4), "123.4k");
    EXPECT_EQ(engine::GameObject::find("Canvas/NoRunUI/UI_Player/PlayerName")->getComponent<engine::Text>()->text,
              "小農");
    EXPECT_FALSE(active("TeachYouLa"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HudTest, ThePlayerIsMadeFromTheMembersAvatar) {
    open(items(1, 0, 0, 0, 0));
    EXPECT_EQ(
        engine::GameObject::find("Player/Root Unit 0/head")->getComponent<engine::SpriteRenderer>()->sprite->name(),
        "A3");
    EXPECT_EQ(player->transform()->position().x, 1.73f);
}

TEST_F(HudTest, TheTutorialStopsTimeUntilItsLastPage) {
    // A record of nothing but zeros marks a newcomer. It differs from a missing record, with which
    // the HUD asks and waits.
    open(items(0, 0, 0, 0, 0));
    ASSERT_TRUE(active("TeachYouLa"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0);
    player->ConTrol(1);  // the controls ignore presses while time stands still
    EXPECT_EQ(player->Nuru->getComponent<engine::Animator>()->getInteger("Atk"), 0);
    auto* teach = engine::GameObject::find("TeachYouLa")->getComponent<RunRun3::TeachObj>();
    // The first two pages only lead on to the next; closing the last one is what starts the clock
    // again.
    for (const char* page : {"Page0", "Page1"}) {
        teach->ClickPage(page);
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0);
    }
    EXPECT_TRUE(active("TeachYouLa/Page2"));
    teach->ClickPage("Page2");
    EXPECT_FALSE(active("TeachYouLa"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HudTest, WithoutTheMaterialsRecordNoRunStartsUntilItComes) {
    open(std::nullopt);
    EXPECT_EQ(itemReads, 1);  // asked for at once
    grant(3);
    hud->ClickPlay();
    EXPECT_FALSE(hud->running());
    EXPECT_EQ(counter->NowCount, 3);  // no play spent
    // The record is filled before the event is posted, because the event carries no data: the HUD
    // takes the totals from the static record when it hears of success.
    NuTripe::GetPlayerData::M_Item = items(5, 0, 0, 0, 0);
    link->QelEventCallBack.post(Enum_QelEvent::GetMemberItem, Enum_EventStatus::Success, "");
    EXPECT_EQ(idleTotal(0), "5");
    // A record that was merely read is not written back.
    EXPECT_EQ(itemWrites, 0);
    hud->ClickPlay();
    EXPECT_TRUE(hud->running());
    EXPECT_EQ(counter->NowCount, 2);
}

TEST_F(HudTest, WithoutTheMaterialsRecordAJoinedRoomAsksForItAgainUntilItComes) {
    open(std::nullopt);
    EXPECT_EQ(itemReads, 1);
    // The first request went while the link was down; the room is joined again.
    link->QelEventCallBack.post(Enum_QelEvent::QelConnect, Enum_EventStatus::Success, "");
    EXPECT_EQ(itemReads, 2);
    NuTripe::GetPlayerData::M_Item = items(1, 0, 0, 0, 0);
    // This posted answer is itself the third read counted. The room joined afterwards adds none,
    // since the record is now there.
    link->QelEventCallBack.post(Enum_QelEvent::GetMemberItem, Enum_EventStatus::Success, "");
    link->QelEventCallBack.post(Enum_QelEvent::QelConnect, Enum_EventStatus::Success, "");
    EXPECT_EQ(itemReads, 3) << "the answer, and no request after it";
}

TEST_F(HudTest, AnAnswerWithoutARecordStartsANewOneFromNothing) {
    open(std::nullopt);
    // The new record needs an owner, and the check below wants its mbr_gu_id filled.
    earth_sql::mbr_gu_id = "11111111-0000-0000-0000-000000000001";
    link->QelEventCallBack.post(Enum_QelEvent::GetMemberItem, Enum_EventStatus::Fail, "");
    EXPECT_FALSE(NuTripe::GetPlayerData::M_Item);  // a failure is no answer
    link->QelEventCallBack.post(Enum_QelEvent::GetMemberItem, Enum_EventStatus::Success, "");
    ASSERT_TRUE(NuTripe::GetPlayerData::M_Item);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_grass, 0);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_house, "House_LV1");
    EXPECT_FALSE(NuTripe::GetPlayerData::M_Item->mbr_gu_id.isEmpty());
    // The fresh record is uploaded once, and being all zeros it opens the tutorial as well.
    EXPECT_EQ(itemWrites, 1);
    EXPECT_TRUE(active("TeachYouLa"));
}

TEST_F(HudTest, APlayStartsARunAndARefusalChangesNothing) {
    open(items(1, 1, 1, 1, 1));
    grant(0);
    hud->ClickPlay();
    EXPECT_FALSE(hud->running());
    EXPECT_TRUE(active("NoRunUI"));
    EXPECT_EQ(player->GetStatus, Status::idle);
    grant(1);
    hud->ClickPlay();
    EXPECT_TRUE(hud->running());
    EXPECT_EQ(player->GetStatus, Status::Run);
    EXPECT_TRUE(active("RunningUI"));
    EXPECT_FALSE(active("NoRunUI"));
}

TEST_F(HudTest, HeartsTurnPaleAndComeBack) {
    open(items(1, 1, 1, 1, 1));
    grant(1);
    hud->ClickPlay();
    // The order of the children is the order of the hearts: with NowHP at 4, indices 0 to 3 are
    // full and 4 and 5 pale.
    auto hearts = engine::GameObject::find("Hearts")->transform()->children();
    auto colour = [&](int k) {
        return hearts[static_cast<std::size_t>(k)]->gameObject()->getComponent<engine::Image>()->color;
    };
    player->NowHP = 4;
    // Colours follow NowHP on the next step, not at the moment it is set.
    eng.step();
    EXPECT_FLOAT_EQ(colour(3).a, 1);
    EXPECT_FLOAT_EQ(colour(4).a, 0.23f);
    EXPECT_FLOAT_EQ(colour(5).a, 0.23f);
    player->NowHP = 5;  // a heart pickup
    eng.step();
    EXPECT_FLOAT_EQ(colour(4).a, 1);
    EXPECT_FLOAT_EQ(colour(5).a, 0.23f);
}

TEST_F(HudTest, TheRunEndAddsTheLootUploadsItAndTalliesEachMaterial) {
    open(items(1000, 0, 0, 0, 40));
    grant(1);
    hud->ClickPlay();
    // The loot of a run is kept in the labels' text and read back from there at the end: 1000 + 50
    // gives 1050 grass, 40 + 3 gives 43 rock.
    hud->ItemSave.Grass->text = "50";
    hud->ItemSave.Rock->text = "3";
    player->NowHP = 0;
    player->FruitBull = 9;
    hud->UIChange();
    EXPECT_EQ(player->GetStatus, Status::idle);
    EXPECT_EQ(player->NowHP, 6);
    EXPECT_EQ(player->FruitBull, 0);
    // The record has the sum at once, while the idle panel still shows the old total until the
    // flying counter lands.
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_grass, 1050);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_rock, 43);
    EXPECT_EQ(itemWrites, 1);
    EXPECT_EQ(hud->ItemSave.Grass->text, "0");
    EXPECT_TRUE(active("NoRunUI"));
    // Both buttons stay hidden during the tally, so no new run starts before it is over.
    EXPECT_FALSE(active("NoRunUI/Play"));
    EXPECT_FALSE(active("NoRunUI/Back"));
    // Grass counts up to 50 on its flying counter, then lands on the idle panel.
    EXPECT_EQ(idleTotal(0), "1000");
    // The materials are tallied in turn: after 100 steps grass has landed while rock still shows
    // its old 40, and 60 more steps bring rock in.
    eng.step(60 + 40);
    EXPECT_EQ(idleTotal(0), "1.05k");
    EXPECT_EQ(idleTotal(4), "40");
    eng.step(60);
    EXPECT_EQ(idleTotal(4), "43");
    EXPECT_EQ(idleTotal(1), "0");
    EXPECT_TRUE(active("NoRunUI/Play"));
    EXPECT_TRUE(active("NoRunUI/Back"));
    EXPECT_EQ(engine::GameObject::find("ItemAddObj(Clone)"), nullptr);
}

TEST_F(HudTest, ARunThatCollectedNothingStillUploadsAndEndsAtOnce) {
    open(items(2, 0, 0, 0, 0));
    grant(1);
    hud->ClickPlay();
    hud->UIChange();
    EXPECT_EQ(itemWrites, 1);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_grass, 2);
    // With no loot there is no counter to wait for, so one step brings the buttons back.
    eng.step();
    EXPECT_TRUE(active("NoRunUI/Play"));
    EXPECT_EQ(engine::GameObject::find("ItemAddObj(Clone)"), nullptr);
}

}  // namespace
}  // namespace runnerplayer
