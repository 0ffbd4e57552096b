// The creature's death and the new creature on "tpe_1": the two death notices (the raid's three
// lines, its raid deleted on the device and the server, no second stage), the cause, the
// low-health tip, the head button's pictures, and the three-hour wait with its countdown, the
// search panel, the new creature by the hub's rule and its card flying home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreatureSceneFixture.h"
#include "creature/CauseOfDead.h"
#include "creature/DeadMessage.h"
#include "creature/NuruStage_manager.h"
#include "creature/ReliveTime.h"
#include "creature/TimeToGetNewNuru.h"
#include "creature/UI_NewNubuTip.h"
#include "creature/nubuDead.h"
#include "creature/s_elf_touch.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/ports/DeadMessagePort.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Harvest.h"
#include "model/QelShare.h"
#include "model/SQLitePlainConnection.h"
#include "state/DeviceTime.h"
#include "state/Unlinked.h"
#include "state/earth_sql_props.h"
#include "ui/button_ani_public.h"

namespace creaturetest {
namespace {

// Keeps every raid deletion in order over all calls, so a test can check both which raids went and
// how many.
struct DeathLink : Unlinked {
    std::vector<Member_Farm_Event> deletedRaids;
    int mascotUploads = 0;
    void DelMemberFarmEvent(const std::vector<Member_Farm_Event>& l) override {
        deletedRaids.insert(deletedRaids.end(), l.begin(), l.end());
    }
    void WriteMemberMascot(std::vector<Member_Mascot>&) override { ++mascotUploads; }
};

class Death : public CreatureSceneTest {
protected:
    // The player is stored here so that the load() in enter() finds the farm and creature in the
    // local database.
    Death() { storePlayer(); }
    // The link is a member of this class and is gone before the base destructor destroys the
    // scene's objects, so it has to be taken out here.
    ~Death() override { HubContext::setLink(nullptr); }

    void enter() {
        load();
        // The member is copied while the scene's own link is still in use; after the switch,
        // HubContext works with this link, whose member would otherwise be blank. That is also why
        // the switch follows load().
        link.member = HubContext::member();
        HubContext::setLink(&link);
        play(2);
    }
    static Member_Mascot& mascot() { return earth_sql::pubMemberMascot.front(); }
    static engine::GameObject* find(const std::string& name) { return engine::GameObject::find(name); }
    static void press(const std::string& path) { find(path)->getComponent<engine::Button>()->press(); }
    static int stagesOpen() {
        // Counts the children by name, because a find by name gives a single object and could not
        // show that a second stage had opened.
        int n = 0;
        for (engine::Transform* child : find("main_canvas")->transform()->children())
            n += child->gameObject()->name() == "find_nubuV2(Clone)";
        return n;
    }
    // Dead since `when`, without health, as both death rules leave it.
    static void deadSince(const DateTime& when) {
        // Both marks are needed for a death: the last two tests show that health 0 alone starts no
        // countdown, and that a death time with health left is cleared.
        mascot().mm_hp = Decimal::fromInt(0);
        mascot().mm_dead_time = when;
    }
    // The stage opened on a tab, where the countdown shows.
    NuruStage_manager* stageOnTab() {
        find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        // One frame for the opened stage to come up before NewSript is read; the 60 after the tab
        // press let the tab settle.
        play(1);
        NuruStage_manager* stage = NuruStage_manager::NewSript.get();
        stage->but_ui_belly();
        play(60);
        return stage;
    }
    static std::string countdownText() {
        // Needs an open stage, since the text is found by its path inside it.
        return find("find_nubuV2(Clone)/ui_reliveTime/ReliveTime")->getComponent<engine::Text>()->text;
    }

    DeathLink link;
};

TEST_F(Death, TheRaidNoticeTellsWhereHowMuchAndWhoAndDeletesItsRaidWhenPressed) {
    enter();
    earth_sql::pubMemberFarm.front().mf_map_name = "台北";
    Member_Farm_Event fatal, other;
    fatal.gu_id = testsupport::guid("eeeeeeee-0000-0000-0000-000000000001");
    fatal.mf_gu_id = earth_sql::pubMemberFarm.front().gu_id;
    fatal.mfe_reduce_hp = 35;
    fatal.mfe_bug_name = "毛毛蟲";
    other.gu_id = testsupport::guid("eeeeeeee-0000-0000-0000-000000000002");
    // The fatal raid stands second, so deleting simply the first of the list would be noticed.
    earth_sql::pubmemberFarmEvent = {other, fatal};
    // As the raid's resolution does it.
    earth_sql_creature::NubuKilledByBug();
    engine::GameObject* notice = earth_sql::InsUI("ui/BattleDeadMessage");
    ASSERT_TRUE(notice);
    auto* port = notice->getComponent<DeadMessagePort>();
    ASSERT_TRUE(port);
    port->setBattleInfo(fatal);
    // An object with just this name stands for a battle message on screen. It is made before the
    // first frame, so the notice's button is held from the start.
    engine::GameObject* report = engine::GameObject::create("BattlMessage");
    play(30);
    auto* message = notice->getComponent<DeadMessage>();
    // The place comes from the farm's map name, the number from mfe_reduce_hp and the culprit from
    // mfe_bug_name, all set above.
    EXPECT_EQ(message->GetText->text, "努嚕已在台北戰死！ \n損失血量：35\n兇手：毛毛蟲");
    EXPECT_EQ(earth_sql::LoadLoacalInfo().CauseOfDeath, "他殺");
    button_ani_public* button = notice->getComponent<button_ani_public>();
    EXPECT_TRUE(button->touch) << "pressed while a battle message is on screen";
    engine::destroy(report);
    play(2);
    EXPECT_FALSE(button->touch) << "released once it has gone";

    press("BattleDeadMessage(Clone)/ok");
    EXPECT_EQ(stagesOpen(), 1);
    ASSERT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.front().gu_id, other.gu_id);
    ASSERT_EQ(link.deletedRaids.size(), 1u);
    EXPECT_EQ(link.deletedRaids.front().gu_id, fatal.gu_id);
    // A second message comes and goes after the press. The button was released the first time this
    // happened, but must now stay held, so the raid cannot be deleted twice.
    engine::GameObject* again = engine::GameObject::create("BattlMessage");
    play(2);
    engine::destroy(again);
    play(2);
    EXPECT_TRUE(button->touch) << "stays pressed once pressed";
    // Enough frames for the notice to leave; the helper object des_in_3_time has to be gone with
    // it.
    play(100);
    EXPECT_FALSE(find("BattleDeadMessage(Clone)"));
    EXPECT_FALSE(find("des_in_3_time"));
}

TEST_F(Death, StarvingShowsItsNoticeWhoseButtonOpensNoSecondStage) {
    enter();
    Member_Harvest fruit;
    fruit.mh_code = "Small_Banana";
    fruit.mh_count = 4;
    earth_sql::pubMemberHarvest = {fruit};
    Decimal::parse("0", mascot().mm_str);
    // With mm_str at 0, half a point of health and an hour owed, a single reduction is enough to
    // bring death.
    Decimal::parse("0.5", mascot().mm_hp);
    mascot().add_time = mascot().mm_update = DeviceTime::addHours(HubContext::now(), -1);
    earth_sql_creature::check_str_auto_reduce();
    EXPECT_NE(mascot().mm_dead_time, QelShare::DefaultTime);
    // The death also marks the fruit in the harvest list, not only the creature.
    EXPECT_EQ(earth_sql::pubMemberHarvest.front().mh_dead, 1);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().CauseOfDeath, "餓死");
    ASSERT_TRUE(find("DeadMessageByStarve(Clone)"));

    // The stage is opened by touch first, so that the notice's button finds it open and the count
    // stays at 1.
    find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
    play(30);
    press("DeadMessageByStarve(Clone)/ok");
    EXPECT_EQ(stagesOpen(), 1) << "the stage was open already";
    // The grave's panel names the cause.
    EXPECT_EQ(find("find_nubuV2(Clone)/ui_tombstone/cause_title")->getComponent<engine::Text>()->text, "餓死");
    EXPECT_EQ(find("find_nubuV2(Clone)/ui_tombstone/cause_body")->getComponent<engine::Text>()->text, "主人不盡責");
    // Gives the notice time to leave and the line in the grave's panel time to type to its end.
    play(100);
    EXPECT_FALSE(find("DeadMessageByStarve(Clone)"));
    EXPECT_EQ(find("find_nubuV2(Clone)/ui_tombstone/nubu_talk_dead")->getComponent<engine::Text>()->text,
              "主人……要好好照顧下一隻努嚕喔……")
        << "the dead creature's line has typed";
}

TEST_F(Death, TheCausePanelNamesEachCause) {
    enter();
    struct Case {
        // The last two cases, an empty cause and one the panel does not know, both fall back to
        // the general title with an empty body.
        const char* cause;
        const char* title;
        const char* body;
    } cases[] = {
        {"他殺", "他殺", "兇手是蟲怪"}, {"餓死", "餓死", "主人不盡責"}, {"", "努嚕死亡", ""}, {"病死", "努嚕死亡", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        LocalInfo info = earth_sql::LoadLoacalInfo();
        info.CauseOfDeath = c.cause;
        earth_sql::ChangeLocalInfo(info);
        engine::GameObject* panel = engine::GameObject::create("cause");
        auto* title = engine::GameObject::create("title", panel->transform())->addComponent<engine::Text>();
        auto* body = engine::GameObject::create("body", panel->transform())->addComponent<engine::Text>();
        // Old text shows that an empty body is really written and not merely left alone.
        body->text = "old";
        auto* cause = panel->addComponent<CauseOfDead>();
        // The texts are assigned before the first frame, in which the panel fills them.
        cause->Title = title;
        cause->Body = body;
        play(1);
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(body->text, c.body);
        engine::destroy(panel);
    }
}

TEST_F(Death, TheHeadButtonShowsTheLowHealthTipAndTheAngelAndOpensTheStage) {
    enter();
    auto* tip = find("nubu_head/DeadTip")->getComponent<engine::Image>();
    auto* face = find("nubu_head/nubu_face")->getComponent<engine::SpriteRenderer>();
    auto* glow = find("nubu_head/nubu_face/angel_glow")->getComponent<engine::SpriteRenderer>();
    struct Case {
        // The tip's limit is inclusive: 10 shows it and 10.5 does not. At 0 the tip goes off again
        // and the angel takes its place, so the two are never shown together.
        const char* hp;
        bool tip, dead;
    } cases[] = {
        {"100", false, false}, {"10.5", false, false}, {"10", true, false}, {"0.01", true, false}, {"0", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        Decimal::parse(c.hp, mascot().mm_hp);
        play(1);
        EXPECT_EQ(tip->enabled(), c.tip);
        EXPECT_EQ(face->sprite->path, c.dead ? "img/anglenubu" : "img/nubu_positive");
        EXPECT_EQ(glow->enabled(), c.dead);
    }
    // Health is well above the limit again, so the flag set by hand below is the only thing that
    // can keep the button from opening the stage.
    mascot().mm_hp = Decimal::fromInt(50);
    auto* head = find("nubu_head")->getComponent<nubuDead>();
    head->nubuIsDead = true;
    press("nubu_head");
    play(1);
    EXPECT_EQ(stagesOpen(), 0) << "an inert button";
    head->nubuIsDead = false;
    press("nubu_head");
    play(1);
    EXPECT_EQ(stagesOpen(), 1);
}

TEST_F(Death, TheCountdownReadsHoursMinutesAndSecondsLeft) {
    // With this due time, 10:54:51 leaves 2 h 5 min 9 s, shown with leading zeros. A remainder
    // under a second is cut to zero, five seconds past the time reads as 5 without a sign, and
    // 23:00 the day before gives 14 hours, so the date counts too.
    const DateTime due(2024, 6, 3, 13, 0, 0);
    struct Case {
        DateTime now;
        const char* shown;
    } cases[] = {{DateTime(2024, 6, 3, 10, 0, 1), "02:59:59"},   {DateTime(2024, 6, 3, 10, 54, 51), "02:05:09"},
                 {due - DateTime::Duration(400000), "00:00:00"}, {due, "00:00:00"},
                 {DateTime(2024, 6, 3, 13, 0, 5), "00:00:05"},   {DateTime(2024, 6, 2, 23, 0, 0), "14:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ReliveTime::countdown(c.now, due), c.shown) << c.now.toString();
}

TEST_F(Death, ThreeHoursAfterADeathTheStageGivesWayToTheSearchAndANewCreatureFliesHome) {
    enter();
    // Capacity bought with gold goes with the creature that died.
    mascot().mm_capacity = 330;
    // Experience-like leftovers are given values no new creature starts with, so the checks at the
    // end can tell a reset from an untouched field.
    mascot().mm_exe = 900;
    Decimal::parse("35", mascot().mm_intimate);
    Member_Harvest left;
    left.mh_code = "Small_Banana";
    left.mh_count = 3;
    left.mh_dead = 1;
    earth_sql::pubMemberHarvest = {left};
    const DateTime died = HubContext::now();
    deadSince(died);
    play(60);
    EXPECT_EQ(earth_sql::nubuReliveTime, DeviceTime::addHours(died, 3));
    stageOnTab();
    EXPECT_EQ(countdownText(), ReliveTime::countdown(HubContext::now(), earth_sql::nubuReliveTime));
    // The 60 frames and those of opening the stage take only seconds off the three hours, so the
    // minutes already read 59.
    EXPECT_EQ(countdownText().substr(0, 6), "02:59:");
    EXPECT_FALSE(find("TimeToGetNewNuru(Clone)"));

    // Just before the due time nothing changes; just after, the stage closes itself and the
    // search panel slides in, the only window open.
    eng.manualDeviceClock()->advance(DeviceTime::secondsBetween(HubContext::now(), earth_sql::nubuReliveTime) - 2);
    play(1);
    EXPECT_EQ(countdownText().substr(0, 7), "00:00:0");
    EXPECT_FALSE(find("TimeToGetNewNuru(Clone)"));
    eng.manualDeviceClock()->advance(3);
    play(60);
    EXPECT_EQ(stagesOpen(), 0);
    engine::GameObject* panel = find("TimeToGetNewNuru(Clone)");
    ASSERT_TRUE(panel);
    // One open window: the stage has given its place back before the panel took its own.
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_LT(engine::Vector3::distance(panel->transform()->localPosition(), {0, 0, 0}), 1.0f);

    // Closed while the creature is still dead, it comes back.
    engine::destroy(panel);
    // The panel was destroyed directly and not closed by its button, so the window count is put
    // back by hand.
    save_last_ui::reset();
    play(2);
    panel = find("TimeToGetNewNuru(Clone)");
    ASSERT_TRUE(panel);
    play(30);

    auto* search = panel->getComponent<TimeToGetNewNuru>();
    EXPECT_FALSE(search->FindNuru->activeSelf());
    EXPECT_TRUE(search->FindNuruBut->activeSelf());
    press("TimeToGetNewNuru(Clone)/FindNuruBut");
    EXPECT_TRUE(search->FindNuru->activeSelf());
    EXPECT_FALSE(search->FindNuruBut->activeSelf());
    // Taken before the search ends, so the later comparison counts only uploads from here on.
    const int uploads = link.mascotUploads;
    // The search ends between 170 and 190 frames after the press: the creature is still dead here
    // and replaced after the next 20.
    play(170);
    EXPECT_NE(mascot().mm_dead_time, QelShare::DefaultTime) << "still searching";
    play(20);

    std::vector<Sys_Mascot> kinds;
    ASSERT_TRUE(HubContext::sysMascots(kinds));
    const Member_Mascot& m = mascot();
    EXPECT_EQ(m.mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(m.mm_hp, Decimal::fromInt(100));
    EXPECT_EQ(m.mm_exe, 0);
    EXPECT_EQ(m.mm_intimate, Decimal::fromInt(35)) << "intimacy is kept";
    EXPECT_EQ(earth_sql::pubMemberHarvest.front().mh_dead, 1) << "the old creature's fruit stay dead";
    EXPECT_GT(link.mascotUploads, uploads);
    engine::GameObject* card = find("UI_NewNubuTip(Clone)");
    ASSERT_TRUE(card);
    // The new kind is drawn by chance, so the creature is compared with the kind on its card and
    // not with a fixed one.
    const Sys_Mascot kind = card->getComponent<UI_NewNubuTip>()->Mascot;
    EXPECT_EQ(m.mm_code, kind.sm_code);
    EXPECT_EQ(m.mm_capacity, kind.sm_capacity) << "the kind's capacity replaces the bought one";
    EXPECT_EQ(m.mm_vit, kind.sm_vit);
    EXPECT_EQ(m.mm_mp, kind.sm_mp);
    EXPECT_EQ(m.mm_str, kind.sm_str);
    play(120);
    EXPECT_FALSE(find("TimeToGetNewNuru(Clone)"));
    EXPECT_FALSE(find("des_in_3_time"));

    // The card's picture grows and flies to the farm creature, which shows again.
    ai->UIFindNubu = true;
    press("UI_NewNubuTip(Clone)/ok");
    play(2);
    engine::GameObject* copy = find("main_canvas/ani(Clone)");
    ASSERT_TRUE(copy);
    const engine::Vector3 home = find("elf_obj")->transform()->position();
    // Only the distance is compared, so the test does not depend on the path or speed of the
    // flight.
    float before = engine::Vector3::distance(copy->transform()->position(), home);
    play(30);
    // Checked before copy is used again, because the pointer would be invalid had the picture
    // already landed.
    ASSERT_TRUE(find("main_canvas/ani(Clone)"));
    EXPECT_LT(engine::Vector3::distance(copy->transform()->position(), home), before);
    // Stops as soon as the card is gone, and after 300 frames at the latest, when the checks below
    // fail.
    for (int i = 0; i < 300 && find("UI_NewNubuTip(Clone)"); ++i) play(1);
    EXPECT_FALSE(find("UI_NewNubuTip(Clone)"));
    EXPECT_FALSE(find("main_canvas/ani(Clone)"));
    EXPECT_FALSE(ai->UIFindNubu);
    EXPECT_EQ(shownPictures().size(), 1u);
    play(10);
    EXPECT_FALSE(find("TimeToGetNewNuru(Clone)")) << "alive again";
}

TEST_F(Death, AWaitThatEndedWhileTheGameWasClosedShowsTheSearchAtOnce) {
    // Five hours is past the three-hour wait before the scene is even loaded, so the few frames of
    // enter() have to be enough.
    deadSince(DeviceTime::addHours(HubContext::now(), -5));
    enter();
    EXPECT_TRUE(find("TimeToGetNewNuru(Clone)"));
}

TEST_F(Death, AnEmptyCatalogueKeepsTheCreatureDeadAndTheSearchComesBack) {
    deadSince(DeviceTime::addHours(HubContext::now(), -4));
    enter();
    std::string error;
    ASSERT_TRUE(earth_sql::data_open_check(error)) << error;
    // The rows go before the button is pressed, so the search finds no kind to draw from.
    ASSERT_TRUE(earth_sql::data().connection()->execute("delete from Sys_Mascot", {}, error)) << error;
    earth_sql::colse_data();
    ASSERT_TRUE(find("TimeToGetNewNuru(Clone)"));
    play(30);
    press("TimeToGetNewNuru(Clone)/FindNuruBut");
    // Longer than the 190 frames in which a search with a full catalogue has finished, so the
    // creature is dead because none was found and not because the search is still running.
    play(200);
    EXPECT_NE(mascot().mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(mascot().mm_hp, Decimal::fromInt(0));
    EXPECT_FALSE(find("UI_NewNubuTip(Clone)"));
    EXPECT_TRUE(find("TimeToGetNewNuru(Clone)")) << "to try again";
}

TEST_F(Death, ARevivalClosesTheCountdownAndNoSearchFollows) {
    enter();
    deadSince(HubContext::now());
    play(2);
    stageOnTab();
    ASSERT_EQ(stagesOpen(), 1);
    // Revives the creature while the countdown is on screen, which clears the death time at once.
    earth_sql_props::use_prop_13();
    EXPECT_EQ(mascot().mm_dead_time, QelShare::DefaultTime);
    play(2);
    EXPECT_EQ(stagesOpen(), 0) << "the countdown's window closed";
    // An hour beyond the wait, so a due time left over from the death would bring up the search
    // panel here.
    eng.manualDeviceClock()->advance(4 * 3600.0);
    play(120);
    EXPECT_FALSE(find("TimeToGetNewNuru(Clone)"));
    EXPECT_TRUE(find("EggReviveAni(Clone)"));
}

TEST_F(Death, ACreatureWithoutHealthThatNeverDiedKeepsItsStage) {
    enter();
    // The death time keeps its default, so there is no due time to count down to: the text stays
    // empty and the stage is not closed.
    mascot().mm_hp = Decimal::fromInt(0);
    stageOnTab();
    play(30);
    EXPECT_EQ(stagesOpen(), 1);
    EXPECT_EQ(countdownText(), "");
}

TEST_F(Death, ACreatureMarkedDeadWithHealthLivesAgain) {
    enter();
    // Health is still the fixture's 100, so the mark contradicts it and is taken back within one
    // frame.
    mascot().mm_dead_time = HubContext::now();
    play(1);
    EXPECT_EQ(mascot().mm_dead_time, QelShare::DefaultTime);
}

}  // namespace
}  // namespace creaturetest
