// The outing report "ui/OutInfo": what its first frame credits, what its button charges and
// flies, the creature's 2 experience points on closing, the picture frames and the link.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creature/Out_Info_Manager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"

namespace creaturetest {
namespace {

// The ids under which the fixture stores its one tool and one seed. A find that names neither id
// has nothing to credit.
const char* kTool = "70000000-0000-0000-0000-000000000001";
const char* kSeed = "5eed0000-0000-0000-0000-000000000001";

// Opens reports over a small item and seed table. `report` points at the panel opened last;
// earlier ones may still be in the scene, and the pointer is stale once its panel has gone.
class OutInfo : public CreatureTest {
protected:
    OutInfo() {
        engine::GameObject::createRect("main_canvas");
        Sys_Tool tool;
        tool.gu_id = guid(kTool);
        // Three parts on purpose: the flying picture is named after the first two only, prop_5.
        tool.st_code = "prop_5_big";
        tool.st_save_location = 1;
        Sys_Seed seed;
        seed.gu_id = guid(kSeed);
        seed.ss_code = "seed_3";
        std::string error;
        LocalTables tables(earth_sql::database());
        EXPECT_TRUE(tables.setSQLite_SysToolList({tool}, true, error)) << error;
        EXPECT_TRUE(tables.setSQLite_SysSeedList({seed}, true, error)) << error;
        // The seed list is held through a shared pointer, so a fresh empty one is made for each
        // test before anything is credited.
        earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
    }
    // The event chooses the kind of report: 0 is plain news, 1 an item, 2 seeds and 3 a loss of
    // coins. The default picture shape 2 shows neither picture frame.
    static Sys_Out find(int event, int count = 0) {
        Sys_Out row;
        row.gu_id = guid("0a000000-0000-0000-0000-000000000001");
        row.so_event = event;
        row.so_count = count;
        row.so_desc = "努嚕找到了東西";
        row.so_photo = 2;
        return row;
    }
    Out_Info_Manager* open(const Sys_Out& row) {
        engine::GameObject* panel = earth_sql::InsUI("ui/OutInfo", true);
        report = panel->getComponent<Out_Info_Manager>();
        // The row has to be in place before the step below, because the panel's first frame reads
        // it and credits items and seeds at once.
        report->OutInfo = row;
        eng.step();
        return report;
    }
    std::string caption() { return report->SetButtonText->text; }
    bool linkShown() { return report->Text_Uri->enabled(); }
    static engine::GameObject* panel() { return object("OutInfo(Clone)"); }
    Out_Info_Manager* report = nullptr;
};

// Crediting happens without a press of the button, so opening the same find twice credits it
// twice.
TEST_F(OutInfo, ItemsAndSeedsAreCreditedOnShowInARowOfTheirOwn) {
    Member_Tool bought;
    bought.st_gu_id = guid(kTool);
    bought.mt_count = 4;
    // Source 1 marks this row as bought. A find of the same tool goes into a separate row with
    // source 7, so the 4 here must not become 7.
    bought.mt_source = 1;
    earth_sql::pubMemberTool = {bought};

    Sys_Out item = find(1, 3);
    item.so_tool = guid(kTool);
    item.so_link = "https://example.org/";
    open(item);
    EXPECT_EQ(caption(), "領取");
    EXPECT_FALSE(linkShown()) << "an item find hides its link";
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 2u);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 4) << "the bought row is left alone";
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_source, 7);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 3);
    ASSERT_EQ(link.toolUploads.size(), 1u);
    EXPECT_EQ(link.toolUploads[0].gu_id, earth_sql::pubMemberTool[1].gu_id);
    open(item);
    EXPECT_EQ(earth_sql::pubMemberTool.size(), 2u);
    // 3 from the first find and 3 from the second; the row is matched by its source as well as by
    // its tool.
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 6) << "a later find joins the found row";

    // An item event with a count but no tool id: nothing is credited or uploaded, and the button
    // only confirms.
    Sys_Out nothing = find(1, 3);
    link.toolUploads.clear();
    open(nothing);
    EXPECT_EQ(caption(), "確認");
    EXPECT_TRUE(link.toolUploads.empty());

    Sys_Out seeds = find(2, 5);
    seeds.so_seed = guid(kSeed);
    open(seeds);
    // Two finds of 5 share one row of 10.
    open(seeds);
    EXPECT_EQ(caption(), "領取");
    ASSERT_EQ(earth_sql::pubMemberSeeds->size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberSeeds->front().ms_count, 10);
    EXPECT_EQ(earth_sql::pubMemberSeeds->front().ss_gu_id, guid(kSeed));
    EXPECT_EQ(link.seedUploads.size(), 1u);

    Sys_Out news = find(0);
    news.so_link = "https://example.org/";
    open(news);
    EXPECT_EQ(caption(), "確認");
    EXPECT_TRUE(linkShown());
    EXPECT_EQ(report->Text_Up->text, "努嚕找到了東西");
}

TEST_F(OutInfo, CoinsAreChargedOnlyOnPay) {
    // `coin` 2 takes farm coins, 1 takes gold and 0 takes nothing. The player gains one experience
    // point for each full 100 farm coins actually taken: 250 gives 2, 99 gives 0, and 1250 against
    // a purse of 1000 takes 1000 and gives 10. Gold gives none. `particles` is the expected limit
    // of the spark effect, with -1 for no effect; 99 farm coins still make one, with a limit of 0.
    struct Case {
        int coin, count;
        int farm, gold, exe, particles;
    };
    // Coins spent between the draw and the press leave less than the find costs: the press takes
    // what the player still holds.
    for (const Case c : {Case{2, 250, 750, 10, 2, 2}, Case{2, 99, 901, 10, 0, 0}, Case{1, 4, 1000, 6, 0, -1},
                         Case{0, 50, 1000, 10, 0, -1}, Case{2, 1250, 0, 10, 10, 10}, Case{1, 25, 1000, 0, 0, -1}}) {
        SCOPED_TRACE(c.count);
        Member_DataInfo& player = link.member;
        // Reset in each round, since the rounds share one player and one creature and the expected
        // values are totals.
        player.mbr_farm_coin = 1000;
        player.mbr_gold_coin = 10;
        player.mbr_exe = 0;
        link.memberUploads = 0;
        creature().mm_exe = 0;
        Sys_Out loss = find(3, c.count);
        loss.so_coin = c.coin;
        loss.so_link = "https://example.org/";
        open(loss);
        EXPECT_EQ(caption(), "支付");
        EXPECT_FALSE(linkShown());
        eng.step(30);
        EXPECT_EQ(player.mbr_farm_coin, 1000) << "nothing charged while the panel stays open";
        report->ButtonClick();
        // A second press must not charge again: 250 farm coins leave 750, not 500, and the player
        // is uploaded once.
        report->ButtonClick();
        EXPECT_EQ(player.mbr_farm_coin, c.farm);
        EXPECT_EQ(player.mbr_gold_coin, c.gold);
        EXPECT_EQ(player.mbr_exe, c.exe);
        EXPECT_EQ(link.memberUploads, 1);
        EXPECT_EQ(creature().mm_exe, 0) << "a loss gives the creature nothing";
        engine::GameObject* loss_label = object("ReduceCoinEffect(Clone)");
        // Each round charges one currency at most, so the sum is the amount on the label. Four
        // gold coins give 0 + 4, shown as "-4"; when nothing is taken there is no label.
        const int taken = (1000 - c.farm) + (10 - c.gold);
        ASSERT_EQ(loss_label != nullptr, taken > 0);
        if (loss_label) {
            EXPECT_EQ(loss_label->getComponentInChildren<engine::Text>()->text, "-" + std::to_string(taken));
            // Removed at once so that the next round's lookup by name cannot find this round's
            // label.
            eng.destroyImmediate(loss_label);
        }
        engine::GameObject* sparks = object("Particle_exe_v3(Clone)");
        if (c.particles < 0) {
            EXPECT_EQ(sparks, nullptr);
        } else {
            ASSERT_NE(sparks, nullptr);
            EXPECT_EQ(sparks->getComponent<engine::ParticleSystem>()->maxParticles, c.particles);
            eng.destroyImmediate(sparks);
        }
        // 250 steps of 0.02 are 5 seconds, well past the 3 the panel needs.
        eng.step(250, 0.02);
        EXPECT_EQ(panel(), nullptr) << "gone 3 s after closing";
    }
}

TEST_F(OutInfo, ClosingGivesTheCreatureTwoPointsAndFliesTheFind) {
    creature().mm_exe = 10;
    Sys_Out item = find(1, 1);
    item.so_tool = guid(kTool);
    open(item);
    // Earlier uploads are counted too, so only the difference made by closing is tested.
    const int uploads = link.mascotUploads;
    report->ButtonClick();
    // The second press gives nothing more: 10 becomes 12, not 14.
    report->ButtonClick();
    EXPECT_EQ(creature().mm_exe, 12);
    EXPECT_EQ(link.mascotUploads, uploads + 1);
    engine::GameObject* flying = object("prop_for_elf(Clone)");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->transform()->localScale(), (engine::Vector3{20, 20, 1}));
    EXPECT_EQ(flying->getComponent<engine::Image>()->sprite->path, "prop/prop_5") << "the code's first two parts";
    // Items and seeds fly under the same object name, so the first has to go before the seeds are
    // looked up.
    eng.destroyImmediate(flying);
    eng.step(250, 0.02);
    EXPECT_EQ(panel(), nullptr);

    Sys_Out seeds = find(2, 2);
    seeds.so_seed = guid(kSeed);
    open(seeds)->ButtonClick();
    // Two more points on top of the 12 from the item; the number of seeds found plays no part.
    EXPECT_EQ(creature().mm_exe, 14);
    flying = object("prop_for_elf(Clone)");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->transform()->localScale(), (engine::Vector3{70, 70, 1}));
    EXPECT_EQ(flying->getComponent<engine::Image>()->sprite->path, "100x100/seed_3");
}

// The player's mbr_new_player of 0 stands for the unfinished tutorial. The panel goes without a
// press, and its absence is checked after one frame more than open() plays.
TEST_F(OutInfo, BeforeTheTutorialEndsThePanelGoes) {
    link.member.mbr_new_player = 0;
    open(find(0));
    eng.step();
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(OutInfo, ThePictureFrameFollowsTheShapeAndAFailedFetchKeepsTheTemplate) {
    // Shape 0 uses the upright frame, 1 the wide one and 2 neither.
    struct Case {
        int photo;
        const char* image;
        bool upright, wide;
    };
    // The picture base points at the machine itself, where the fetch is meant to fail, so the test
    // needs no outside server.
    earth_sql::wwwTitle = "http://127.0.0.1:1/";
    for (const Case c : {Case{0, "out/a.png", true, false}, Case{1, "//evil.example/a.png", false, true},
                         Case{1, "https://evil.example/a.png", false, true}, Case{2, "out/a.png", false, false}}) {
        SCOPED_TRACE(c.image);
        Sys_Out row = find(0);
        row.so_photo = c.photo;
        row.so_image = c.image;
        open(row);
        eng.step(20);
        EXPECT_EQ(report->straight_Photo->gameObject()->activeSelf(), c.upright);
        EXPECT_EQ(report->horizontal_Photo->gameObject()->activeSelf(), c.wide);
        // Both frames are checked, the hidden one too; neither may lose its template picture,
        // whether the row gives a relative path or a full address.
        for (engine::Image* frame : {report->straight_Photo.get(), report->horizontal_Photo.get()})
            EXPECT_EQ(frame->sprite->path, "OutInfo/outing_picture");
        // The button moves with the shape: O_Button below the upright picture, C_Button for the
        // wide one, and a fixed place when there is no picture.
        const engine::Vector3 at = c.photo == 0   ? report->O_Button
                                   : c.photo == 1 ? report->C_Button
                                                  : engine::Vector3{0, -300, 0};
        EXPECT_EQ(report->Button->transform()->localPosition(), at);
        // The panel is not closed by its button here, so it is removed by hand before the next
        // shape opens.
        eng.destroyImmediate(panel());
    }
}

TEST_F(OutInfo, OnlyWebLinksOpen) {
    for (const char* good : {"https://example.org/a", "http://example.org/a"})
        EXPECT_TRUE(Out_Info_Manager::openableLink(good)) << good;
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "", "HTTPS//x"})
        EXPECT_FALSE(Out_Info_Manager::openableLink(bad)) << bad;
    // The journal records what is asked of the platform's link service, so the refused link must
    // leave it empty and the web link must add exactly one openLink call.
    platform::Journal& journal = platform::Services::current().links.journal();
    Sys_Out row = find(0);
    row.so_link = "javascript:alert(1)";
    open(row)->UrlClick();
    EXPECT_TRUE(journal.entries().empty());
    row.so_link = "https://example.org/a";
    open(row)->UrlClick();
    ASSERT_EQ(journal.calls("openLink").size(), 1u);
}

}  // namespace
}  // namespace creaturetest
