// The farm-scene hub over a whole farm scene: what it prepares when the scene is created,
// what it does when it starts and its per-frame work, on the manual clocks.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "HubFixture.h"
#include "engine/core/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"
#include "shell/GetKey.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "ui/save_last_ui.h"

using namespace shelltest;

namespace {

// Adds nothing to HubFixture but the suite name. The cases share one pattern: store rows and flags
// first, load the scene, which creates the hub, and step the engine, which starts it. Checks
// placed before the first step therefore see only what creation did.
class HubTest : public HubFixture {};

TEST_F(HubTest, FirstVisitMakesAFarmFromTheCatalogueThatJoinsTheListAtStart) {
    // The creature has to be stored before the load, because creating the scene already looks for
    // one and would otherwise draw a new one from the catalogue.
    storeCreature();
    loadScene("tph_1");
    ASSERT_FALSE(HasFatalFailure());
    print_Etc* h = hub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(earth_sql::nowMapCode, "tph_1");
    ASSERT_TRUE(h->isNewFarm);
    EXPECT_EQ(h->newFarm.mf_map_code, "tph_1");
    EXPECT_EQ(h->newFarm.mf_water, 70);
    EXPECT_EQ(h->newFarm.mf_muck, 60);
    EXPECT_EQ(h->newFarm.mf_unlock, 0);
    EXPECT_EQ(h->newFarm.mbr_gu_id, guid(kMember));
    EXPECT_FALSE(h->newFarm.gu_id.isEmpty());
    // The current farm id is the text form of the new farm's own id, while mfl_gu_id must be a
    // separate, non-empty id.
    EXPECT_EQ(earth_sql::mf_gu_id, h->newFarm.gu_id.toString());
    EXPECT_FALSE(earth_sql::mfl_gu_id.empty());
    EXPECT_NE(earth_sql::mfl_gu_id, earth_sql::mf_gu_id);
    EXPECT_EQ(h->mf_map_name, "板橋");
    EXPECT_TRUE(earth_sql::pubMemberFarm.empty()) << "not in the list before the hub starts";

    // The first step runs the hub's start, and that is what moves newFarm into pubMemberFarm.
    // Until then the farm exists only in the hub.
    eng.step();
    ASSERT_EQ(earth_sql::pubMemberFarm.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarm.front().gu_id, h->newFarm.gu_id);
    EXPECT_EQ(earth_sql::pubMemberFarm.front().mf_unlock, 0) << "a farm off the first map starts locked";
}

TEST_F(HubTest, TheFirstMapIsAlwaysUnlocked) {
    storeCreature();
    loadScene("tpe_1");
    eng.step();
    ASSERT_EQ(earth_sql::pubMemberFarm.size(), 1u);
    // The same path on "tph_1" gives 0, so the unlock depends on the map code and not on the farm
    // being the player's first.
    EXPECT_EQ(earth_sql::pubMemberFarm.front().mf_unlock, 1);
}

TEST_F(HubTest, APlayerWithoutACreatureGetsOneDrawnFromTheCatalogue) {
    // No storeCreature() here, so creation of the scene has to find that the player has no
    // creature and store one itself.
    link->CurrentMemberData.mbr_new_player = 0;
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    const Member_Mascot stored = storedCreature();
    ASSERT_FALSE(stored.gu_id.isEmpty());
    // The draw may land on either kind. The second is taken whenever the first does not match, so
    // the assertion on the code that follows is what rejects a creature of neither kind.
    const Sys_Mascot* kind = stored.mm_code == kinds[0].sm_code ? &kinds[0] : &kinds[1];
    ASSERT_EQ(stored.mm_code, kind->sm_code);
    EXPECT_EQ(stored.mbr_gu_id, guid(kMember));
    EXPECT_EQ(stored.mm_capacity, kind->sm_capacity);
    EXPECT_EQ(stored.mm_vit, kind->sm_vit);
    EXPECT_EQ(stored.mm_hp.toDouble(), 100);
    EXPECT_EQ(stored.mm_exe, 0);
    EXPECT_EQ(hub()->TempForTeach.sm_code, kind->sm_code);
    ASSERT_TRUE(earth_sql::initOK) << "the lists loaded with the new creature";

    // 0.1 s later the creature is fed, rested and fond of the player, with its kind's satiety.
    stepSeconds(0.2);
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    const Member_Mascot& creature = earth_sql::pubMemberMascot.front();
    EXPECT_EQ(creature.mm_hp.toDouble(), 100);
    EXPECT_EQ(creature.mm_save_water, 100);
    EXPECT_EQ(creature.mm_save_muck, 100);
    EXPECT_EQ(creature.mm_intimate.toDouble(), 100);
    EXPECT_EQ(creature.mm_str, kind->sm_str);
}

// The avatars are rendered pictures: the one picked at sign-up is the one the name plate shows,
// and only a code with no picture falls back.
TEST_F(HubTest, NamePlateShowsTheRenderedAvatarPicked) {
    // Adds the folder of rendered pictures to the asset folder. Without it every code except the
    // default falls back, and "A6" could not be told apart from the unknown "Z9".
    eng.resources() = engine::Resources(NURUFARM_SOURCE_DIR "/assets", NURUFARM_BUILD_DIR "/pictures");
    for (const auto& [avatar, shown] : {std::pair{"A6", "A6"}, std::pair{"Z9", "A0"}}) {
        SCOPED_TRACE(avatar);
        // Both rounds use the same static state, so each resets it and then stores the creature
        // and the app record again before the load that reads them.
        earth_sql::reset();
        storeCreature();
        saveAppRecord(1, "token-gu");
        link->CurrentMemberData.mbr_sys_img = avatar;
        loadScene("tpe_1");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(link->CurrentMemberData.mbr_sys_img, shown);
        engine::RawImage* head = engine::GameObject::find("big_head")->getComponent<engine::RawImage>();
        ASSERT_TRUE(head->texture);
        EXPECT_EQ(head->texture->path, std::string("HeadImg/") + shown);
    }
}

TEST_F(HubTest, NegativeIntimacyIsResetWhenTheHubStarts) {
    // Loading keeps the stored -12.5 as it is. The reset to 0 belongs to the hub's start, which is
    // why the value is read once before the step and once after it.
    storeCreature("-12.5");
    loadScene("tpe_1");
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    EXPECT_LT(earth_sql::pubMemberMascot.front().mm_intimate.toDouble(), 0);
    eng.step();
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_intimate.toDouble(), 0);
}

TEST_F(HubTest, NamePlateFollowsTheLogInStateAndFallsBackToTheDefaultAvatar) {
    struct Case {
        std::int32_t loginState;
        const char* token;
        const char* avatar;
        const char* shownName;
        const char* avatarAfter;
        const char* mode;
    };
    // Without the rendered pictures every code but the default one falls back.
    const Case cases[] = {
        {0, "token-gu", "A3", "", "A3", "gu"},
        {1, "token-gu", "A3", "小農", "A0", "gu"},
        {1, "token-fb", "fb", "小農", "A0", "fb"},
        {1, "x", "A0", "小農", "A0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        earth_sql::reset();
        storeCreature();
        saveAppRecord(c.loginState, c.token);
        link->CurrentMemberData.mbr_sys_img = c.avatar;
        loadScene("tpe_1");
        ASSERT_FALSE(HasFatalFailure());
        print_Etc* h = hub();
        EXPECT_EQ(h->qeltoken, c.token);
        EXPECT_EQ(earth_sql::qeltoken, c.token);
        EXPECT_EQ(h->mode, c.mode);
        EXPECT_EQ(engine::GameObject::find("user_name")->getComponent<engine::Text>()->text, c.shownName);
        EXPECT_EQ(link->CurrentMemberData.mbr_sys_img, c.avatarAfter);
        engine::RawImage* head = engine::GameObject::find("big_head")->getComponent<engine::RawImage>();
        // The picture is set only for a logged-in player. In the logged-out row it must stay
        // unset, so the path may not be read there.
        if (c.loginState == 1) {
            ASSERT_TRUE(head->texture);
            EXPECT_EQ(head->texture->path, "HeadImg/A0");
        } else {
            EXPECT_FALSE(head->texture);
        }
    }
}

TEST_F(HubTest, AMemberWithoutAnIdShowsTheOverlayAndAsksForIt) {
    storeCreature();
    // An empty member id is what makes the hub ask. Mode and overlay are both in place straight
    // after the load, before any step.
    link->CurrentMemberData.mbr_id.clear();
    loadScene("tpe_1");
    EXPECT_EQ(earth_sql::Using_Mode, earth_sql::LoadingMode::GetID);
    EXPECT_NE(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
}

TEST_F(HubTest, ASocialSignInEmailReachesTheMemberRecord) {
    storeCreature();
    // The e-mail waits in a static until a scene is created. Creation copies it to the member
    // record and raises ReConnect, with no frame needed.
    user_temp_Info::FB_email = "nong@example.org";
    loadScene("tpe_1");
    EXPECT_EQ(link->CurrentMemberData.mbr_email, "nong@example.org");
    EXPECT_TRUE(earth_sql::ReConnect);
}

TEST_F(HubTest, StartOffersTheInvitationOrElseStartsTheTutorialOfANewPlayer) {
    struct Case {
        std::int32_t newPlayer;
        bool promptShown;
        int lessons;
    };
    // The invitation is offered once in every row, even to a player who has finished the tutorial.
    // A lesson follows only when no prompt was shown and the player is new, which leaves just the
    // first row with one.
    for (const Case& c : {Case{0, false, 1}, Case{0, true, 0}, Case{1, false, 0}}) {
        // Folds both inputs into one number for the trace: the rows print as 0, 1 and 10.
        SCOPED_TRACE(c.newPlayer * 10 + c.promptShown);
        earth_sql::reset();
        storeCreature();
        stand_ins.lessons = 0;
        stand_ins.offers = 0;
        stand_ins.offerPrompt = c.promptShown;
        link->CurrentMemberData.mbr_new_player = c.newPlayer;
        loadScene("tpe_1");
        eng.step();
        EXPECT_EQ(stand_ins.offers, 1);
        EXPECT_EQ(stand_ins.lessons, c.lessons);
    }
}

TEST_F(HubTest, TutorialMessagesFollowTheScenesTextsAndRestartWithTheScene) {
    storeCreature();
    link->CurrentMemberData.mbr_new_player = 0;
    loadScene("tpe_1");
    eng.step();
    // A copy, because the second load further down brings a new hub and the comparison still needs
    // these texts.
    const std::vector<std::string> texts = hub()->TeachText;
    ASSERT_EQ(texts.size(), 14u) << "one message for each of the steps 0 to 13";
    for (const std::string& text : texts) EXPECT_FALSE(text.empty());
    ASSERT_EQ(stand_ins.messages.size(), 1u);
    EXPECT_EQ(stand_ins.messages[0], std::make_pair(0, texts[0]));
    // TeachPro() sends the message of the current Step and then moves Step on by one. The start
    // has sent message 0, so this call sends 1.
    hub()->TeachPro();
    EXPECT_EQ(stand_ins.messages.back(), std::make_pair(1, texts[1]));
    // Jumps to the last text. The next call sends 13 and leaves Step at 14, one past the end of
    // the 14 texts, so the call after it must send an empty string and not index the list.
    hub()->Step = 13;
    hub()->TeachPro();
    EXPECT_EQ(stand_ins.messages.back(), std::make_pair(13, texts[13]));
    hub()->TeachPro();  // past the last message: no text, the tutorial's end decides
    EXPECT_EQ(stand_ins.messages.back(), std::make_pair(14, std::string()));
    EXPECT_EQ(hub()->Step, 15);

    // Another farm scene while the tutorial is unfinished begins again at the first message.
    loadScene("tph_1");
    eng.step();
    EXPECT_EQ(stand_ins.messages.back(), std::make_pair(0, texts[0]));
}

TEST_F(HubTest, FarmRefreshComesATenthOfASecondAfterStartThenEveryTenSeconds) {
    storeCreature();
    loadScene("tpe_1");
    engine::GameObject* info = engine::GameObject::find("earth_info");
    // The shipped component goes first so that the hub's refresh reaches the gauge instead. The
    // lookup is by the port type, so a cast to Component is needed before the engine can destroy
    // it.
    if (auto* shipped = dynamic_cast<engine::Component*>(info->getComponent<earth_info_conPort>()))
        eng.destroy(shipped);
    Gauge* gauge = info->addComponent<Gauge>();
    eng.step();
    // Running times after the first step: 0.05 s is before the first refresh at 0.1 s, 0.15 s is
    // after it, 10.05 s is still short of the second at about 10.1 s, and 10.25 s is past it.
    stepSeconds(0.05);
    EXPECT_EQ(gauge->refreshes, 0) << "not in the first frames";
    stepSeconds(0.1);
    EXPECT_EQ(gauge->refreshes, 1);
    stepSeconds(9.9);
    EXPECT_EQ(gauge->refreshes, 1);
    stepSeconds(0.2);
    EXPECT_EQ(gauge->refreshes, 2);
}

TEST_F(HubTest, TheDelayedUploadWaitsForTheEndOfTheTutorial) {
    storeCreature();
    link->CurrentMemberData.mbr_new_player = 0;
    loadScene("tpe_1");
    eng.step();
    // The delay is half a second, so after the 60 s that follow only the unfinished tutorial can
    // be holding the upload back.
    earth_sql_upload::markDirty(0.5f);
    stepSeconds(60);
    EXPECT_FALSE(earth_sql::SaveSqlOK) << "nothing goes up while the tutorial runs";

    link->CurrentMemberData.mbr_new_player = 1;
    eng.step(2);
    EXPECT_TRUE(earth_sql::SaveSqlOK) << "the next frame starts the upload, sent in two steps";
}

TEST_F(HubTest, KeysAndWatcherThresholdsFollowTheLevelBands) {
    struct Band {
        std::int32_t level, keys;
        const char* text;
    };
    // Below level 5 no key is due, from 5 to 9 one, and from 10 on the tens digit plus one: 37
    // gives 3 + 1 = 4 and 60 gives 7. The text names the next multiple of ten and is empty below
    // level 5 and at 60, where no further key follows.
    for (const Band& b :
         {Band{1, 0, ""}, Band{4, 0, ""}, Band{5, 1, "下一次是 10級 可再拿到一把"},
          Band{9, 1, "下一次是 10級 可再拿到一把"}, Band{10, 2, "下一次是 20級 可再拿到一把"},
          Band{37, 4, "下一次是 40級 可再拿到一把"}, Band{59, 6, "下一次是 60級 可再拿到一把"}, Band{60, 7, ""}}) {
        EXPECT_EQ(print_Etc::keysDue(b.level), b.keys) << b.level;
        EXPECT_EQ(print_Etc::nextKeyText(b.level), b.text) << b.level;
    }
    // The threshold is the level rounded up to a multiple of ten: 10 stays 10 and 11 becomes 20.
    // Level 0 gives 10 instead of 0, and anything above 60 gives 0.
    for (auto [level, threshold] : {std::pair{0, 10},
                                    {1, 10},
                                    {9, 10},
                                    {10, 10},
                                    {11, 20},
                                    {19, 20},
                                    {20, 20},
                                    {55, 60},
                                    {59, 60},
                                    {60, 60},
                                    {61, 0}})
        EXPECT_EQ(print_Etc::upstarThreshold(level), threshold) << level;
}

TEST_F(HubTest, ALevelKeyPanelComesOncePerKeyAndTakingItCreatesTheKeyRecord) {
    storeCreature();
    // Level 5 makes one key due while no key record exists, so exactly one is owed.
    stand_ins.level = 5;
    loadScene("tpe_1");
    ASSERT_TRUE(earth_sql::pubMemberSuccess.empty());
    eng.step();
    engine::GameObject* panel = engine::GameObject::find("GetKey(Clone)");
    ASSERT_NE(panel, nullptr) << "in the first frame";
    stepSeconds(1);
    engine::Transform* next = panel->transform()->find("NextLv");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->getComponent<engine::Text>()->text, "下一次是 10級 可再拿到一把");

    // The first press creates the record with one key. The panel is still there while it slides
    // out, so a second press can reach it and must not count again.
    panel->getComponent<GetKey>()->GetKeyBut();
    panel->getComponent<GetKey>()->GetKeyBut();
    ASSERT_EQ(earth_sql::pubMemberSuccess.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberSuccess.front().ms_key, 1) << "a second press of the same panel gives nothing";
    EXPECT_EQ(earth_sql::pubMemberSuccess.front().mbr_gu_id, guid(kMember));
    // Waits past the slide-out. One key is due and one is held now, so no new panel may take the
    // old one's place.
    stepSeconds(GetKey::kSlideOutSeconds + 1);
    EXPECT_EQ(engine::GameObject::find("GetKey(Clone)"), nullptr) << "no second key below level 10";

    // At level 10 two keys are due against one held, and the next frame brings the panel back.
    stand_ins.level = 10;
    eng.step();
    EXPECT_NE(engine::GameObject::find("GetKey(Clone)"), nullptr);
}

TEST_F(HubTest, AnOwedPlayerSeesOnePanelWhileTheFirstRemains) {
    storeCreature();
    stand_ins.level = 60;
    Member_Success keys;
    keys.gu_id = guid("55555555-0000-0000-0000-000000000001");
    // Level 60 makes seven keys due and five are held, so two are owed at once. The owner id is
    // left unset on purpose for the last check.
    keys.ms_key = 5;
    earth_sql::pubMemberSuccess = {keys};
    loadScene("tpe_1");
    stepSeconds(2);
    int panels = 0;
    // Counts over all objects, since find() returns a single object and could not reveal a second
    // panel.
    for (const auto& object : eng.objects()) panels += object->name() == "GetKey(Clone)";
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(earth_sql::pubMemberSuccess.front().mbr_gu_id, guid(kMember)) << "the lock check names the owner";
}

TEST_F(HubTest, TheCreatureWatcherIsArmedAtTheNextTenLevels) {
    storeCreature();
    loadScene("tpe_1");
    eng.step();
    ASSERT_EQ(stand_ins.watchers.size(), 1u);
    EXPECT_EQ(stand_ins.watchers.front(), 10) << "a new creature is below level 10";
}

TEST_F(HubTest, TheMissionPopUpIsConsideredOncePerRunAndOnlyWithTheHiddenFeatures) {
    storeCreature();
    loadScene("tpe_1");
    eng.step();
    // The flag is raised even though the features are off and nothing was shown, so the one chance
    // of the run is used up.
    EXPECT_TRUE(earth_sql::AlreadyShowMission);
    EXPECT_NE(earth_sql::Using_Mode, earth_sql::LoadingMode::Mission) << "features off";

    // This field switches the hidden features on. The pop-up still stays away, because the flag
    // from the first scene is a static that outlives the load.
    link->CurrentMemberData.mbr_gift2_order2 = 1;
    loadScene("tph_1");
    eng.step();
    EXPECT_NE(earth_sql::Using_Mode, earth_sql::LoadingMode::Mission) << "not again in the same run";

    // Clearing the flag stands in for a new run. With the features on, the pop-up appears and the
    // day it was shown is stored.
    earth_sql::AlreadyShowMission = false;
    loadScene("tpe_1");
    eng.step();
    EXPECT_EQ(earth_sql::Using_Mode, earth_sql::LoadingMode::Mission);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().ShowTime, print_Etc::dayNumber(HubContext::now()));
    EXPECT_NE(print_Etc::dayNumber(DateTime(2026, 11, 29)), print_Etc::dayNumber(DateTime(2026, 12, 29)))
        << "the same day of another month is another day";
}

TEST_F(HubTest, OnlyNoticeMailsOpenTheNoticeBoard) {
    storeCreature();
    Sys_Mail gift;
    // A system mail of type 2 is no notice. ShowInfo then stays false, which leaves the check open
    // for the next scene, where a member mail of type 3 passes it.
    gift.SysMailMain.smm_type = 2;
    earth_sql::pubSysMail = {gift};
    loadScene("tpe_1");
    eng.step();
    EXPECT_FALSE(print_Etc::ShowInfo) << "no notice: the next farm scene checks again";

    Mbr_Mail notice;
    notice.MbrMailMain.mmm_type = 3;
    earth_sql::pubMemberMail = {notice};
    loadScene("tph_1");
    eng.step();
    EXPECT_TRUE(print_Etc::ShowInfo);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().LastLoginDay, print_Etc::dayNumber(HubContext::now()));
}

TEST_F(HubTest, LogOutDropsTheTokenLogsOutAndClosesTheWindowStack) {
    storeCreature();
    saveAppRecord(1, "token-ap");
    loadScene("tpe_1");
    eng.step();
    // A level other than zero, so that closing the window stack shows as a change.
    save_last_ui::lv = 2;
    hub()->log_out();
    // Read back from the save store, so the logged-out state and the empty token are known to be
    // saved and not just held in memory. The sound setting has to survive.
    Es2_savelist record;
    ASSERT_TRUE(Es2_savelist::load(platform::Services::current().saveStore, record));
    EXPECT_EQ(record.CurrentLoginState, 0);
    EXPECT_EQ(record.QELtoken, "");
    EXPECT_TRUE(record.sound_effect);
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_FALSE(earth_sql_link::subscribed());
}

TEST_F(HubTest, PublicAddressTextsAreCheckedBeforeTheyAreStored) {
    for (const char* good : {"203.0.113.7", "2001:db8::1", "::ffff:203.0.113.7"})
        EXPECT_TRUE(print_Etc::isPublicAddressText(good)) << good;
    // In order: empty, too few parts, trailing text, markup, a part above 255, a leading space,
    // and two texts of nine groups where IPv6 has eight. The whole text must be an address;
    // containing one is not enough.
    for (const char* bad : {"", "203.0.113", "203.0.113.7; drop", "<html>", "999.1.1.1", " 203.0.113.7",
                            "2001:db8:0:0:0:0:0:0:1", "1111:2222:3333:4444:5555:6666:7777:8888:9999"})
        EXPECT_FALSE(print_Etc::isPublicAddressText(bad)) << bad;
}

}  // namespace
