// The creature's errands as the farm sees them: away while an outing record runs, back and
// walking home once its return time has passed, and every errand ended by a death.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creature/Out_Info_Manager.h"
#include "creature/nubu_go_out_text_2.h"
#include "engine/ui/Text.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "model/Member_Mascot_Event.h"
#include "model/Sys_Out.h"

namespace creaturetest {
namespace {

// Each test puts records and device-clock times in place first, builds the creature, then plays
// frames and compares three places: the errand component on "elf_v7_3d", the shared list
// earth_sql::pubMemberMascotEvent, and the link that notes uploads and deletions.
class Outing : public CreatureTest {
protected:
    // Adds a water errand (mission 1) that began five minutes ago. The reference points into the
    // shared vector, so it lasts only until the next push_back or until the errand ends and the
    // list is emptied; callers copy gu_id at once. Two records in one test need different ids.
    Member_Mascot_Event& outing(double minutesLeft, const char* id = "eeeeeeee-0000-0000-0000-000000000001") {
        Member_Mascot_Event e;
        e.gu_id = guid(id);
        e.mme_mission = 1;
        e.mme_out_time = DeviceTime::addMinutes(HubContext::now(), -5);
        e.mme_back_time = DeviceTime::addMinutes(HubContext::now(), minutesLeft);
        earth_sql::pubMemberMascotEvent.push_back(e);
        return earth_sql::pubMemberMascotEvent.back();
    }
    nubu_go_out_manager* errands() { return object("elf_v7_3d")->getComponent<nubu_go_out_manager>(); }
    // The shadow on the ground under the figure.
    static bool shadowDrawn() {
        // A missing child or renderer counts as no shadow, and so does a disabled renderer or an
        // inactive parent. "elf_obj" itself must already exist, so this is called after build().
        engine::Transform* t = object("elf_obj")->transform()->find("Nuru");
        auto* shadow = t ? t->gameObject()->getComponent<engine::SpriteRenderer>() : nullptr;
        return shadow && shadow->enabled() && shadow->gameObject()->activeInHierarchy();
    }

    // The creature's kind goes out with that chance; the next free-outing chance falls due then.
    void chance(int probability, const DateTime& due) {
        // Must run before build(), because the tests look at the outcome right after it without
        // playing a frame. They pass only 0 and 101, for which no outing and a certain outing are
        // expected, so the results need no seeded generator.
        Sys_Mascot k = kind("roamer", 0);
        k.sm_out_probability = probability;
        kinds({k});
        creature().mm_code = "roamer";
        LocalInfo info = LocalInfo::created(HubContext::now());
        info.GoOutTime = LocalInfo::timeText(due);
        earth_sql::ChangeLocalInfo(info);
    }
    // soFind is matched with the errand's mission: 0 for a free outing, 1 for water, 2 for muck.
    // At weighting 100 a row is not removed by its own roll, so the draw among such rows is
    // predictable.
    static Sys_Out find(const char* id, int soFind, const char* desc) {
        Sys_Out row;
        row.gu_id = guid(id);
        row.so_find = soFind;
        row.so_desc = desc;
        row.so_weighting = 100;
        row.so_photo = 2;
        return row;
    }
    // A fatal assertion can only stand in a function returning void, and here it ends this helper
    // alone: the calling test is marked as failed but carries on.
    void catalogue(const std::vector<Sys_Out>& rows) {
        std::string error;
        ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysOutList(rows, true, error)) << error;
    }
    // The report panel is hung under the object of this name, so tests about a report create it
    // before the report can fall due.
    void canvas() { engine::GameObject::createRect("main_canvas"); }
    static Out_Info_Manager* report() {
        engine::GameObject* panel = object("OutInfo(Clone)");
        return panel ? panel->getComponent<Out_Info_Manager>() : nullptr;
    }
    // Parsed back from the stored text, so comparing it with the component's own time also covers
    // the conversion to text and back.
    static DateTime storedGoOut() {
        DateTime t;
        LocalInfo::readTime(stored().GoOutTime, t);
        return t;
    }
};

TEST_F(Outing, AnAwayCreatureIsNotSeenAndDoesNothing) {
    outing(20);
    build();
    gauge->water = 10;
    play(120);
    EXPECT_TRUE(errands()->HaveMission());
    EXPECT_FALSE(plain()->enabled());
    EXPECT_FALSE(shadowDrawn()) << "no shadow without the creature above it";
    EXPECT_TRUE(shownRestSprites().empty());
    // The errand under way is for water and the one asked for below is for muck, so a running
    // errand blocks the other kind as well.
    EXPECT_FALSE(ai->order_water) << "no field check while away";
    EXPECT_FALSE(earth_sql_creature::order_go_find_muck()) << "no second errand";
}

TEST_F(Outing, BackFromAnOutingItWalksHome) {
    // The id is copied here because the record it comes from is gone from the list by the time it
    // is compared.
    const Guid id = outing(1).gu_id;
    build();
    ai->checkTime = 1e9f;
    play(30);
    EXPECT_FALSE(shadowDrawn());
    // The record has one minute left, so this single 61 s frame carries the clock past its return
    // time, and everything up to the position on the left is checked in that same frame.
    play(1, 61);
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_EQ(link.deletedOutings, std::vector<Guid>{id});
    EXPECT_TRUE(plain()->enabled());
    EXPECT_TRUE(shadowDrawn()) << "the shadow comes back with it";
    EXPECT_TRUE(ai->ChangeMap);
    EXPECT_LT(positionOf("elf_v7_3d").x, -20) << "it comes back from the left";
    // The frames give it time to walk in. Both the rig target and the figure must end at
    // o_elf_pos, the figure with twice the tolerance.
    play(300);
    EXPECT_LT(engine::Vector3::distance(positionOf("s_elf_rig_target_MX"), ai->o_elf_pos), 0.05f);
    EXPECT_LT(engine::Vector3::distance(positionOf("elf_v7_3d"), ai->o_elf_pos), 0.1f);
}

TEST_F(Outing, AnErrandOrderedDuringPlayIsTakenUpNextFrame) {
    build();
    ASSERT_TRUE(earth_sql_creature::order_go_find_water());
    // The order only adds the record; the errand component takes it up on its next frame. Until
    // then HaveMission() is still false and the creature is still drawn.
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(shadowDrawn());
    play(1);
    EXPECT_TRUE(errands()->HaveMission());
    EXPECT_FALSE(shadowDrawn()) << "it leaves with its shadow";
    EXPECT_EQ(errands()->mission, 1);
    EXPECT_TRUE(nubu_go_out_manager::s_CheckNubuEvent());
}

TEST_F(Outing, DeathEndsEveryErrand) {
    // Two records show that a death clears the whole list and deletes each one on the server, not
    // just the errand that is under way.
    outing(20, "eeeeeeee-0000-0000-0000-000000000001");
    outing(40, "eeeeeeee-0000-0000-0000-000000000002");
    build();
    creature().mm_hp = Decimal();
    play(1);
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_EQ(link.deletedOutings.size(), 2u);
    // Unlike a normal return, this end of the errand does not bring the ordinary figure back.
    EXPECT_FALSE(plain()->enabled());
}

TEST_F(Outing, AFreeOutingStartsByChanceWhenDueAndTheNextChanceIsAnHourOrSoLater) {
    struct Case {
        int probability;
        bool tutorialDone;
        bool out;
    };
    for (const Case c : {Case{0, true, false}, Case{101, true, true}, Case{101, false, false}}) {
        SCOPED_TRACE(c.probability);
        // The link and the shared list outlive a pass of the loop, so a record from the second
        // case would otherwise be counted in the third.
        link.outingUploads.clear();
        earth_sql::pubMemberMascotEvent.clear();
        link.member.mbr_new_player = c.tutorialDone ? 1 : 0;
        const DateTime due = DeviceTime::addMinutes(HubContext::now(), -1);
        chance(c.probability, due);
        build();
        EXPECT_EQ(errands()->HaveMission(), c.out);
        ASSERT_EQ(earth_sql::pubMemberMascotEvent.size(), c.out ? 1u : 0u);
        EXPECT_EQ(link.outingUploads.size(), c.out ? 1u : 0u);
        if (c.out) {
            const Member_Mascot_Event& e = earth_sql::pubMemberMascotEvent.front();
            EXPECT_EQ(e.mme_mission, 0);
            EXPECT_EQ(e.mme_out_time, due) << "counted from the due time, not from now";
            EXPECT_EQ(e.mf_map_code, "tpe_1");
            EXPECT_EQ(e.mbr_gu_id, guid(kMember));
            // vit 40, intimacy 50: k = 1.6, so 958.4 to 2880 s.
            const double trip = std::chrono::duration<double>(e.mme_back_time - due).count();
            // Divided by k = 1.6, the ends are 599 s and 1800 s; the limits leave a little room
            // for rounding.
            EXPECT_GE(trip, 958.0);
            EXPECT_LE(trip, 2881.0);
            EXPECT_EQ(errands()->back_time, e.mme_back_time);
            EXPECT_EQ(link.outingUploads.front().gu_id, e.gu_id);
        }
        // A failed roll uses up the chance too: with probability 0 the next time moves on just as
        // it does with 101. Only an unfinished tutorial leaves the due time untouched.
        const DateTime next = errands()->Go_Out_TIme;
        if (c.tutorialDone) {
            const double minutes = std::chrono::duration<double>(next - HubContext::now()).count() / 60;
            EXPECT_GE(minutes, 59.9);
            EXPECT_LE(minutes, 94.1);
            EXPECT_EQ(storedGoOut(), next) << "kept across scene loads";
        } else {
            EXPECT_EQ(next, due) << "no chances before the tutorial is over";
        }
        leave();
        // These objects are removed by name, and at once, so that the next build() does not meet a
        // second set. Some may already be gone, hence the null check.
        for (const char* stand : {"Game_manager", "earth_info", "notian_dry", "earth_pos", "Main Camera"})
            if (engine::GameObject* g = object(stand)) eng.destroyImmediate(g);
    }
}

TEST_F(Outing, AChanceThatFellDueLongAgoShowsItsFindOnTheSpot) {
    catalogue({find("0a000000-0000-0000-0000-000000000001", 0, "撿到一片葉子")});
    canvas();
    // A trip lasts at most 2880 s, or 48 minutes, so one due 120 minutes ago would have ended at
    // least 72 minutes ago. It is therefore never recorded or uploaded, and only its find is
    // shown.
    chance(101, DeviceTime::addMinutes(HubContext::now(), -120));
    build();
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_TRUE(link.outingUploads.empty());
    play(100);
    EXPECT_EQ(report(), nullptr) << "shown two seconds later";
    play(30);
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(report()->OutInfo.so_desc, "撿到一片葉子");
}

TEST_F(Outing, BackAfterALongAbsenceTheTripOfItsKindIsReported) {
    // The order of the rows matters: among rows of weighting 100 the first is the one left, so a
    // draw that ignored the kind of trip would report "free" instead of "water".
    catalogue({find("0a000000-0000-0000-0000-000000000001", 0, "free"),
               find("0a000000-0000-0000-0000-000000000002", 2, "muck"),
               find("0a000000-0000-0000-0000-000000000003", 1, "water")});
    canvas();
    const Guid id = outing(30).gu_id;
    build();
    leave();
    eng.manualDeviceClock()->advance(3 * 24 * 3600.0);
    spawn();
    EXPECT_FALSE(errands()->HaveMission()) << "back on the first frame";
    EXPECT_EQ(link.deletedOutings, std::vector<Guid>{id});
    play(130);
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(report()->OutInfo.so_desc, "water");
}

TEST_F(Outing, AFindTheCatalogueCannotGiveStillEndsTheTrip) {
    // The trip has mission 1 and the only row is for free outings, so the draw has no candidates.
    // With the canvas present and 130 frames played, a missing report cannot be put down to a
    // missing parent or to looking too early.
    catalogue({find("0a000000-0000-0000-0000-000000000001", 0, "free")});
    canvas();
    const Guid id = outing(1).gu_id;
    build();
    play(1, 61);
    play(130);
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_EQ(link.deletedOutings, std::vector<Guid>{id});
    EXPECT_EQ(report(), nullptr);
}

TEST_F(Outing, TheCountdownShowsTheTimeLeftUntilTheReturnThenTheNoticeLeaves) {
    using std::chrono::seconds;
    struct Case {
        int mission;
        long long left;
        const char* text;
    };
    // 3903 s is 3600 + 5 × 60 + 3, which gives all three units. A unit that is zero is left out,
    // so 3600 s shows the hour alone, and zero or negative time shows no unit. Mission 0 has no
    // opening phrase.
    for (const Case c : {Case{1, 3903, "出去找水，約1小時5分3秒回來"}, Case{2, 59, "出去找肥，約59秒回來"},
                         Case{0, 3600, "約1小時回來"}, Case{0, 120, "約2分回來"}, Case{1, 0, "出去找水，約回來"},
                         Case{2, -30, "出去找肥，約回來"}})
        EXPECT_EQ(nubu_go_out_text_2::countdown(c.mission, seconds(c.left)), c.text) << c.left;

    outing(1);
    build();
    engine::GameObject* notice = engine::GameObject::createRect("notice");
    auto* slide = notice->addComponent<lerp_move_ani_public>();
    engine::GameObject* line = engine::GameObject::createRect("line", notice->transform());
    line->addComponent<engine::Text>();
    auto* countdown = line->addComponent<nubu_go_out_text_2>();
    countdown->lerp_ = slide;
    play(1);
    // rfind with position 0 tests for a prefix; the time after it depends on the clock and is not
    // compared.
    EXPECT_EQ(line->getComponent<engine::Text>()->text.rfind("出去找水，約", 0), 0u);
    EXPECT_FALSE(countdown->Close);
    play(1, 61);
    EXPECT_TRUE(countdown->Close);
    // The component is looked for on the notice, the parent of the text line, so that the whole
    // notice leaves and not just its text.
    EXPECT_NE(notice->getComponent<go_die_in_3ss>(), nullptr);
}

}  // namespace
}  // namespace creaturetest
