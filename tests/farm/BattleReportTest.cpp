// The reports of the raids settled while away: the battle report's text and its confirm (the
// prize draw, the prizes given and shown, the deletions), the page panel and its strip, the
// bird notice and the tip of another farm.
#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/BattleMessage.h"
#include "farm/BattleSituation.h"
#include "farm/BattleTip.h"
#include "farm/BirdMessage.h"
#include "farm/SubBattleSituation.h"
#include "model/SQLiteConnection.h"
#include "state/RewardDraws.h"
#include "tests/farm/RaidFixture.h"
#include "ui/UI_size_Pro.h"
#include "ui/lerp_move_ani_public.h"

namespace raidtest {
namespace {

// Ids of the two props the prize tests put in the catalogue. The fixture seeds the first one; the
// second joins it only in the test with two candidates that cannot be removed.
inline const char* kEnergy = "cccccccc-0000-0000-0000-000000000003";
inline const char* kLife = "cccccccc-0000-0000-0000-000000000004";

// Builds a finished raid on the fixture's farm; a result of 1 is a won fight, 0 a lost one. The
// number is pasted as the last digit of the id, so it has to stay a single digit: 10 would make
// the final group 13 digits long. Two calls with the same number give the same raid id.
Member_Farm_Event fight(int n, std::int32_t result, std::int32_t hp = 0, std::int32_t fruit = 0) {
    Member_Farm_Event e;
    e.gu_id = guid("eeeeeeee-0000-0000-0000-00000000010" + std::to_string(n));
    e.mf_gu_id = guid(kFarm);
    e.mfe_over = 1;
    e.mfe_result = result;
    e.mfe_reduce_hp = hp;
    e.mfe_reduce_fruit = fruit;
    e.mfe_fruit_name = "柳丁";
    return e;
}

// Opens the report and its panels by hand, without running the raid check, and reads results back
// from the canvas, the shared lists and the recorded server calls.
class BattleReportTest : public RaidTest {
protected:
    BattleReportTest() {
        // The bird row is in the catalogue but is no prize candidate, as the test that leaves it
        // alone there shows. With this set-up a won fight can therefore pay nothing but the energy
        // prop, which makes the random draw predictable by name.
        props({propRow(kBird, "prop_2_24", "厭世鳥", "0", 0), propRow(kEnergy, "prop_3", "能量水(大)", "026", 70)});
    }
    // The report as the raid check opens it, shown.
    BattleMessage* open(std::vector<Member_Farm_Event> fights) {
        // The raids go into the shared list as well as into the report, because confirming has to
        // remove them from that list. Repeated calls add to the list and do not reset it.
        for (const Member_Farm_Event& f : fights) earth_sql::pubmemberFarmEvent.push_back(f);
        engine::GameObject* panel = earth_sql::InsUI("ui/BattleMessage");
        // The tests later look the report up by this name to see whether it is still there, so the
        // instantiated name is replaced.
        panel->setName(FarmEventCheck::kReportObject);
        auto* report = panel->getComponent<BattleMessage>();
        // Set before the first frame runs, so the fights are in place when the report builds its
        // text. The move comes after the loop above, which still reads the vector.
        report->BattleInfo = std::move(fights);
        eng.step(40);
        return report;
    }
    // Null while no page panel is on the scene, which the tests use to check both that it opened
    // and that it closed.
    BattleSituation* pages() {
        engine::GameObject* panel = engine::GameObject::find("BattleSituation(Clone)");
        return panel ? panel->getComponent<BattleSituation>() : nullptr;
    }
    // The prize icons on the canvas: their pictures.
    std::vector<std::string> icons() {
        // Recognises a prize icon by a sprite path starting with "prop/" and a local scale of
        // exactly 15, 15, 1. An icon shown at another size would not be counted, so a change of
        // that scale has to be made here too.
        std::vector<std::string> shown;
        for (engine::Transform* t : engine::GameObject::find("main_canvas")->transform()->children()) {
            auto* image = t->gameObject()->getComponent<engine::Image>();
            if (image && image->sprite && image->sprite->path.rfind("prop/", 0) == 0 &&
                t->localScale() == engine::Vector3{15, 15, 1})
                shown.push_back(image->sprite->path);
        }
        return shown;
    }
    // Adds up the units over the rows of the prop that carry the report's prize source, so stock
    // from elsewhere does not blur the count. Gives 0 when there is no such row.
    std::int32_t stock(const char* prop) {
        std::int32_t n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id == guid(prop) && t.mt_source == BattleMessage::kPrizeSource) n += t.mt_count;
        return n;
    }
};

// A side with no fights loses its line altogether: two wins and one loss show both counts, a
// single win shows no failure line. Hit points are summed over won and lost fights alike, so 5 + 0
// + 10 gives 15.
TEST_F(BattleReportTest, TheReportCountsWinsLossesAndHitPoints) {
    struct Case {
        std::vector<Member_Farm_Event> fights;
        const char* text;
    };
    const Case cases[] = {
        {{fight(1, 1, 5), fight(2, 1, 0), fight(3, 0, 10)}, "努嚕剛剛經歷了戰鬥！\n成功2次／失敗：1次\n損失血量：15"},
        {{fight(1, 1, 3)}, "努嚕剛剛經歷了戰鬥！\n成功1次\n損失血量：3"},
        {{fight(1, 0, 20), fight(2, 0, 30)}, "努嚕剛剛經歷了戰鬥！\n失敗：2次\n損失血量：50"},
    };
    for (const Case& c : cases) {
        BattleMessage* report = open(c.fights);
        EXPECT_EQ(report->GetText->text, c.text);
        EXPECT_NEAR(report->gameObject()->transform()->localScale().x, 1, 0.001) << "shown 0.2 s after it starts";
        // Removed at once and not faded out, so the next case's report does not share the scene
        // with this one.
        eng.destroyImmediate(report->gameObject());
    }
}

TEST_F(BattleReportTest, ConfirmingPaysTheWonFightsDeletesTheRaidsAndOpensOnePagePerFight) {
    earth_sql::pubmemberFarmEvent.push_back(fight(9, 1));  // a raid of a later check stays
    BattleMessage* report = open({fight(1, 1), fight(2, 0, 12, 3), fight(3, 1)});
    report->ButtonClickV2();
    report->ButtonClickV2();  // a second press while the report shrinks pays nothing more

    // The lost fight is deleted along with the two won ones; the extra raid put in the list
    // beforehand is not part of the report and stays.
    ASSERT_EQ(link.deletedRaids.size(), 3u);
    // One stock call and then one delete call, in that order, although the button was pressed
    // twice.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Tool", "DelFarmEvent"}));
    ASSERT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent[0].gu_id, fight(9, 1).gu_id);

    eng.step(1);
    BattleSituation* situation = pages();
    ASSERT_NE(situation, nullptr);
    ASSERT_EQ(situation->props.size(), 3u);
    // Prizes of the two won fights together, between 2 and 6 units. The later checks on stock and
    // icons are measured against this number, since the draw itself is random.
    const std::size_t won = situation->props[0].PropName.size() + situation->props[2].PropName.size();
    EXPECT_TRUE(situation->props[1].PropName.empty());
    for (std::size_t i : {0u, 2u}) {
        EXPECT_GE(situation->props[i].PropName.size(), 1u);
        EXPECT_LE(situation->props[i].PropName.size(), 3u);
        // The catalogue writes the name with ASCII brackets; the pages carry it with full-width
        // ones.
        for (const std::string& name : situation->props[i].PropName) EXPECT_EQ(name, "能量水（大）");
    }
    EXPECT_EQ(stock(kEnergy), static_cast<std::int32_t>(won));
    EXPECT_EQ(earth_sql::pubMemberTool.size(), 1u) << "one stock row of the prize";

    // The first prize icon of every fight comes at once, the k-th k × 0.2 s later.
    EXPECT_EQ(icons(), (std::vector<std::string>{"prop/prop_3", "prop/prop_3"}));
    eng.step(12);
    // Counts the won fights that drew at least two prizes, each comparison adding 0 or 1. After 12
    // frames, which are the 0.2 s between icons, that many join the first two.
    const std::size_t second = (situation->props[0].PropName.size() > 1) + (situation->props[2].PropName.size() > 1);
    EXPECT_EQ(icons().size(), 2 + second);
    eng.step(12);
    EXPECT_EQ(icons().size(), won);
    eng.step(90);
    // Checked under both names, so a report left behind is noticed whether or not it was renamed.
    EXPECT_EQ(engine::GameObject::find(FarmEventCheck::kReportObject), nullptr);
    EXPECT_EQ(engine::GameObject::find("BattleMessage(Clone)"), nullptr);
}

TEST_F(BattleReportTest, ThePagesShowEachFightsPrizesAndLostFruit) {
    BattleMessage* report = open({});
    eng.destroyImmediate(report->gameObject());
    engine::GameObject* panel = earth_sql::InsUI("ui/BattleSituation");
    auto* situation = panel->getComponent<BattleSituation>();
    // The prizes are filled in before the first frame, from which the panel builds one page per
    // entry. The four entries cover won with prizes, won without prizes but with lost fruit, lost
    // with fruit taken, and lost with none taken.
    situation->props = {{fight(1, 1), {"能量水（大）", "生命水", "能量水（大）"}},
                        {fight(2, 1, 0, 2), {}},
                        {fight(3, 0, 9, 4), {}},
                        {fight(4, 0), {}}};
    eng.step(15);
    engine::Transform* strip = situation->Pos->transform();
    ASSERT_EQ(strip->childCount(), 4);
    struct Page {
        const char* number;
        const char* prizes;
        const char* fruit;
    };
    // Equal prizes are grouped in order of first appearance, so energy, life, energy reads as 2
    // and 1. A won fight without prizes keeps the bare heading, while a lost one gets a sentence
    // of its own.
    const Page expected[] = {
        {"戰況 1", "獲得道具：\n能量水（大） X 2\n生命水 X 1\n", ""},
        {"戰況 2", "獲得道具：\n", "失去水果：\n柳丁 X 2"},
        {"戰況 3", "沒有獲得道具", "失去水果：\n柳丁 X 4"},
        {"戰況 4", "沒有獲得道具", "蟲怪逃跑成功了\n但沒有失去水果"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* page = strip->child(i)->gameObject()->getComponent<SubBattleSituation>();
        EXPECT_EQ(strip->child(i)->localPosition().x, situation->Dis * static_cast<float>(i));
        EXPECT_EQ(page->NumBer->text, expected[i].number);
        EXPECT_EQ(page->GetProp->text, expected[i].prizes);
        EXPECT_EQ(page->ReduceFruit->text, expected[i].fruit);
    }
}

TEST_F(BattleReportTest, APageTurnsOnlyForADragLongerThanTheTurningDistance) {
    engine::GameObject* panel = earth_sql::InsUI("ui/BattleSituation");
    auto* situation = panel->getComponent<BattleSituation>();
    situation->props = {{fight(1, 0), {}}, {fight(2, 0), {}}};
    eng.step(15);
    engine::Transform* strip = situation->Pos->transform();
    // Plays a whole drag: the press notes the start, the strip is moved as a finger would move it,
    // and the release decides on the page. The 60 frames let the strip glide to rest before
    // positions are compared.
    auto drag = [&](float dx) {
        situation->propUIDown();
        engine::Vector3 p = strip->localPosition();
        strip->setLocalPosition({p.x + dx, p.y, p.z});
        situation->propUIUp();
        eng.step(60);
    };
    const float page = situation->Dis;
    // The comparison is strict: a drag of exactly the turning distance springs back, one unit more
    // turns the page. Dragging left goes forward, so page 1 rests at minus one page width.
    drag(-situation->ChangeDis);
    EXPECT_EQ(situation->NowNumber, 0) << "exactly the turning distance";
    EXPECT_NEAR(strip->localPosition().x, 0, 0.01);
    drag(-situation->ChangeDis - 1);
    EXPECT_EQ(situation->NowNumber, 1);
    EXPECT_NEAR(strip->localPosition().x, -page, 0.01);
    drag(-100);
    EXPECT_EQ(situation->NowNumber, 1) << "the last page";
    EXPECT_NEAR(strip->localPosition().x, -page, 0.01) << "springs back";
    drag(100);
    EXPECT_EQ(situation->NowNumber, 0);
    drag(100);
    EXPECT_EQ(situation->NowNumber, 0) << "the first page";
    EXPECT_NEAR(strip->localPosition().x, 0, 0.01);
}

// A won fight with an empty draw still goes through the normal path: its page opens without prizes
// and its raid is deleted.
TEST_F(BattleReportTest, WithoutPrizeCandidatesAWonFightPaysNothingAndThePanelsStillClose) {
    props({propRow(kBird, "prop_2_24", "厭世鳥", "0", 0)});
    BattleMessage* report = open({fight(1, 1)});
    report->ButtonClickV2();
    eng.step(15);
    ASSERT_NE(pages(), nullptr);
    EXPECT_TRUE(pages()->props[0].PropName.empty());
    EXPECT_TRUE(earth_sql::pubMemberTool.empty());
    EXPECT_EQ(link.count("DelFarmEvent"), 1);
    pages()->CloseUI();
    eng.step(100);
    EXPECT_EQ(pages(), nullptr);
    EXPECT_EQ(engine::GameObject::find("BirdMessage(Clone)"), nullptr) << "no driven-off raids";
}

// Both values are 100 or more, so no pass takes a candidate out. The draw has to stop by itself
// and settles on the first row, which is why the second prop's stock stays at 0.
TEST_F(BattleReportTest, CandidatesNoPassCanRemoveEndTheDrawAtTheFirst) {
    props({propRow(kEnergy, "prop_3", "能量水", "026", 100), propRow(kLife, "prop_4", "生命水", "6", 150)});
    BattleMessage* report = open({fight(1, 1)});
    report->ButtonClickV2();
    eng.step(1);
    ASSERT_NE(pages(), nullptr);
    for (const std::string& name : pages()->props[0].PropName) EXPECT_EQ(name, "能量水");
    EXPECT_EQ(stock(kLife), 0);
}

TEST_F(BattleReportTest, AnUnreadablePropCatalogueLeavesTheReportOpenAndEverythingAsItWas) {
    BattleMessage* report = open({fight(1, 1)});
    std::string error;
    // With the table gone the catalogue cannot be read. The confirm must find that out before it
    // sends or deletes, otherwise raids would vanish without their prizes.
    ASSERT_TRUE(earth_sql::database().GetSQLitecon()->execute("drop table Sys_Tool", {}, error)) << error;
    report->ButtonClickV2();
    eng.step(100);
    EXPECT_TRUE(link.calls.empty());
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);
    EXPECT_NE(engine::GameObject::find(FarmEventCheck::kReportObject), nullptr);
    EXPECT_EQ(pages(), nullptr);
}

// This confirm draws one or two prizes for the won fight, where the other one draws up to three,
// and shows neither pages nor icons. The lost fight adds nothing, so the stock stays within 1 and
// 2.
TEST_F(BattleReportTest, ThePlainConfirmGivesOneOrTwoPrizesAWonFightWithoutPages) {
    BattleMessage* report = open({fight(1, 1), fight(2, 0)});
    report->ButtonClick();
    EXPECT_GE(stock(kEnergy), 1);
    EXPECT_LE(stock(kEnergy), 2);
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Tool", "DelFarmEvent"}));
    eng.step(100);
    EXPECT_EQ(pages(), nullptr);
    EXPECT_TRUE(icons().empty());
}

TEST_F(BattleReportTest, DrivenOffRaidsAreToldAfterThePagesAndDeletedOnConfirm) {
    LoadInti::BirdCatch = {fight(5, 0), fight(6, 0)};
    engine::GameObject* panel = earth_sql::InsUI("ui/BattleSituation");
    eng.step(15);
    // Closing the pages is what opens the notice, because driven-off raids are waiting in the
    // shared list.
    panel->getComponent<BattleSituation>()->CloseUI();
    eng.step(15);
    // A second notice, as a check that found the same birds opens it.
    earth_sql::InsUI("ui/BirdMessage");
    eng.step(15);
    std::vector<BirdMessage*> notices;
    for (engine::Transform* t : engine::GameObject::find("main_canvas")->transform()->children())
        if (auto* n = t->gameObject()->getComponent<BirdMessage>()) notices.push_back(n);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0]->Title->text, "厭世鳥驅趕了蟲怪\n2次");
    // The first press sends both raids and empties the shared list. The second still makes its
    // call, but with no ids, so pressing both notices deletes nothing twice.
    notices[0]->ButtonPress();
    notices[1]->ButtonPress();
    ASSERT_EQ(link.calls.size(), 2u);
    EXPECT_EQ(link.calls[0].size, 2u);
    EXPECT_EQ(link.calls[1].size, 0u) << "the second notice finds nothing left to delete";
    EXPECT_TRUE(LoadInti::BirdCatch.empty());
}

TEST_F(BattleReportTest, TheTipNamesTheRaidedFarmAndFitsTallScreens) {
    UI_size_Pro* fit = engine::GameObject::find("main_canvas")->addComponent<UI_size_Pro>();
    struct Case {
        float ratio;
        float shift;
    };
    for (Case c : {Case{1.77f, 0}, Case{2.0f, -20}, Case{2.2f, -30}}) {
        SCOPED_TRACE(c.ratio);
        fit->Aspectratio = c.ratio;
        engine::GameObject* panel = earth_sql::InsUI("ui/BattleTip");
        auto* tip = panel->getComponent<BattleTip>();
        auto* slide = panel->getComponent<lerp_move_ani_public>();
        slide->set_go_move();
        // Read before the first frame, which rescales this target and adds the shift for the
        // screen's ratio. Reading it later would compare the adjusted value with itself.
        const float open = slide->t_localpos.x;
        Member_Farm_Event raided = fight(1, 1);
        // The raid is moved to the other farm so that the name in the text can be seen to come
        // from the event's farm.
        raided.mf_gu_id = guid(kOtherFarm);
        tip->Get_Event = raided;
        eng.step(1);
        EXPECT_NEAR(slide->t_localpos.x, open * earth_sql::AutoSize + c.shift, 0.01);
        EXPECT_EQ(tip->Mf_Name, "高雄");
        EXPECT_EQ(tip->MF_Code, "khh_1");
        EXPECT_EQ(tip->text->text, "努嚕在高雄保衛了水果，快去查看結果！");
        tip->CloseMask();
        eng.step(1);
        EXPECT_EQ(tip->Mask.get(), nullptr);
        EXPECT_FALSE(slide->go_move) << "slides closed";
        eng.step(100);
        EXPECT_EQ(engine::GameObject::find("BattleTip(Clone)"), nullptr);
    }
}

// Traced for three candidates that fall when visited: the first goes, the second slides into its
// place and is passed over, the third goes, and index 1 remains. With four, the first pass removes
// 0 and 2, the next removes 1, and 3 remains. An empty list gives -1.
TEST(ReportPrizes, TheDrawNeverRemovesTheLastCandidateAndIsBounded) {
    engine::Random random(3);
    EXPECT_EQ(RewardDraws::reportPrize({}, random), -1);
    EXPECT_EQ(RewardDraws::reportPrize({0}, random), 0);
    // Every candidate falls whenever visited: the one moving into a removed one's place is
    // passed over, and the last is kept.
    EXPECT_EQ(RewardDraws::reportPrize({-1, -1, -1}, random), 1);
    EXPECT_EQ(RewardDraws::reportPrize({-1, -1, -1, -1}, random), 3);
    EXPECT_EQ(RewardDraws::reportPrize({100, 100, 150}, random), 0);
    for (int i = 0; i < 100; ++i) {
        const int n = RewardDraws::reportPrizeCount(random);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        const int w = RewardDraws::reportPrize({0, 30, 60, 90}, random);
        ASSERT_GE(w, 0);
        ASSERT_LE(w, 3);
    }
}

TEST(ReportTexts, PrizeNamesAndPicturesAsTheReportShowsThem) {
    EXPECT_EQ(BattleMessage::fullWidth("能量水(大)(新)"), "能量水（大）（新）");
    // The picture code keeps the part up to the second underscore, so "prop_1_50" becomes
    // "prop_1"; codes with fewer parts come back unchanged.
    EXPECT_EQ(BattleMessage::pictureCode("prop_1_50"), "prop_1");
    EXPECT_EQ(BattleMessage::pictureCode("prop_3"), "prop_3");
    EXPECT_EQ(BattleMessage::pictureCode("prop"), "prop");
    // Counted by name, a name inside a longer one is not counted twice.
    EXPECT_EQ(BattleSituation::prizeText({"特效催熟劑", "催熟劑", "催熟劑"}),
              "獲得道具：\n特效催熟劑 X 1\n催熟劑 X 2\n");
}

}  // namespace
}  // namespace raidtest
