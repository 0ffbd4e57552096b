// The warning panel "ui/ui_warn_des" on "tpe_1" for the creature's own water and fertiliser:
// the count rises to what is owned over all records but never past ten, a dead creature, one
// that is out and a count of 0 are refused with nothing spent, and a use gives the bottles
// through the hub, plays the effect for 7 s while the creature is on the farm and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreatureSceneFixture.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/tack_back_maneger.h"
#include "creature/ui_warn_des_manager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Tool.h"
#include "model/Sys_Tool.h"
#include "state/PropUse.h"
#include "tests/support/TestGuid.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_message_manager.h"

namespace creaturetest {
namespace {

// Stocks bottles in the player's tool records, opens the warning panel in a given mode, presses
// its buttons and compares the records, the message and the canvas afterwards. Mode 3 is the water
// bottle "prop_5", mode 4 the fertiliser "prop_6", and mode 1 only explains. Each test calls
// load() itself, and own() comes before open() because the panel's limit is checked as soon as it
// is open. The manager sits on a child of the window, so tests that close or destroy the window go
// through its parent.
class WarnBottles : public CreatureSceneTest {
protected:
    WarnBottles() {
        storePlayer();
        resting(Nubu_Status::None, 0);
    }
    // The panel as the creature's warning icon opens it.
    ui_warn_des_manager* open(int mode) {
        engine::GameObject* panel = earth_sql::InsUI("ui/ui_warn_des", true);
        EXPECT_TRUE(panel);
        auto* manager =
            panel->transform()->find("ui_warn_des_manager")->gameObject()->getComponent<ui_warn_des_manager>();
        manager->setMode(mode);
        // The mode is set before this frame runs, and the tests read the limit, texts and pictures
        // only after it.
        play(1);
        return manager;
    }
    // Records refer to a tool by its guid, while the tests name it by code, so the code is looked
    // up in the hub's table. An unknown code fails the test but does not stop it.
    static std::string guidOf(const char* code) {
        std::vector<Sys_Tool> tools;
        EXPECT_TRUE(HubContext::sysTools(tools));
        for (const Sys_Tool& t : tools)
            if (t.st_code == code) return t.gu_id.toString();
        ADD_FAILURE() << code;
        return {};
    }
    // Replaces all tool records with one per count, each with its own guid but the same tool. The
    // running digit completes the guid's last group, so {2, 1, 4} gets endings 10, 11 and 12, and
    // more than ten counts would make the guid too long.
    static void own(const char* code, std::vector<std::int32_t> counts) {
        earth_sql::pubMemberTool.clear();
        int n = 0;
        for (std::int32_t c : counts) {
            Member_Tool t;
            t.gu_id = testsupport::guid("dddddddd-0000-0000-0000-00000000001" + std::to_string(n++));
            t.st_gu_id = testsupport::guid(guidOf(code));
            t.mt_count = c;
            earth_sql::pubMemberTool.push_back(t);
        }
    }
    static std::int32_t held(const char* code) { return PropUse::held(earth_sql::pubMemberTool, guidOf(code)); }
    static std::string message() {
        return engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>()->message_text->text;
    }
    static void pressPlus(ui_warn_des_manager* m, int times) {
        for (int i = 0; i < times; ++i) m->addBut();
    }
    static int shown(ui_warn_des_manager* m) { return std::stoi(m->ui_count->text); }
    // The bottle effect under the canvas (it takes the self-removal's name), by its picture.
    static engine::GameObject* effect(const char* picture) {
        engine::GameObject* canvas = engine::GameObject::find("main_canvas");
        for (engine::Transform* child : canvas->transform()->children()) {
            engine::Transform* icon = child->find("icon");
            // Other children of the canvas may lack an icon, an Image or a sprite, so each is
            // checked before the picture's path is compared.
            auto* image = icon ? icon->gameObject()->getComponent<engine::Image>() : nullptr;
            if (image && image->sprite && image->sprite->path == picture) return child->gameObject();
        }
        return nullptr;
    }
};

TEST_F(WarnBottles, TheCountStopsAtWhatIsOwnedAndAtTen) {
    load();
    struct Case {
        int mode;
        const char* code;
        std::vector<std::int32_t> rows;
        int most;
    } cases[] = {
        {3, "prop_5", {3}, 3},
        {3, "prop_5", {25}, 10},
        {4, "prop_6", {2, 1, 4}, 7},  // records of several sources count as one sum
        {4, "prop_6", {15, 10}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " most " + std::to_string(c.most));
        own(c.code, c.rows);
        ui_warn_des_manager* panel = open(c.mode);
        // The limit is the smaller of the sum and ten: 2 + 1 + 4 gives 7, while 15 + 10 gives 10.
        EXPECT_EQ(panel->MaxCount, c.most);
        EXPECT_EQ(panel->stGuid, guidOf(c.code));
        EXPECT_TRUE(panel->UseProp->activeSelf());
        EXPECT_FALSE(panel->IknowBut->activeSelf());
        EXPECT_EQ(panel->PropImg->sprite->path, std::string("prop/") + c.code);
        // Thirty presses go past every limit in the table, so the count must stop by itself. The
        // thirty reductions below test the floor of 0 in the same way.
        pressPlus(panel, 30);
        EXPECT_EQ(shown(panel), c.most);
        panel->ReduceBut();
        EXPECT_EQ(shown(panel), c.most - 1);
        for (int i = 0; i < 30; ++i) panel->ReduceBut();
        EXPECT_EQ(shown(panel), 0);
        // Removes the whole window at once, so the next case does not open its panel beside this
        // one.
        eng.destroyImmediate(panel->transform()->parent()->gameObject());
    }
}

TEST_F(WarnBottles, RefusalsSpendNothingAndKeepThePanelOpen) {
    load();
    Member_Mascot& m = earth_sql::pubMemberMascot.front();
    m.mm_save_water = 0;
    struct Case {
        const char* what;
        std::vector<std::int32_t> rows;
        bool dead, out;
        const char* text;
        const char* desc;
    } cases[] = {
        {"dead", {5}, true, false, "無法使用\n努嚕已死亡", nullptr},
        {"out", {5}, false, true, "無法使用\n努嚕外出中", nullptr},
        {"none owned", {}, false, false, "無法使用\n使用數量為０", "你的背包已沒有瓶裝水，請先至商店購買..."},
    };
    auto* errands = engine::GameObject::find("elf_v7_3d")->getComponent<nubu_go_out_manager>();
    ASSERT_TRUE(errands);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rows.empty())
            earth_sql::pubMemberTool.clear();
        else
            own("prop_5", c.rows);
        m.mm_save_water = 0;
        ui_warn_des_manager* panel = open(3);
        // Death and absence are set after the panel is open, so ConfirmUse() has to look at the
        // creature's state when it is pressed. Both are written in every case, which also undoes
        // the case before.
        m.mm_dead_time = c.dead ? HubContext::now() : QelShare::DefaultTime;
        errands->HaveMission_ = c.out;
        if (c.desc) {
            EXPECT_EQ(panel->desc3->text, c.desc);
        }
        // With nothing owned these presses leave the count at 0, and that is what the third case
        // is refused for.
        pressPlus(panel, 2);
        panel->ConfirmUse();
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(held("prop_5"), c.rows.empty() ? 0 : c.rows.front());
        EXPECT_EQ(m.mm_save_water, 0);
        // Without this component the window has not been set to remove itself, so the panel stays
        // open.
        EXPECT_FALSE(panel->transform()->parent()->gameObject()->getComponent<go_die_in_3ss>());
        eng.destroyImmediate(panel->transform()->parent()->gameObject());
    }
}

TEST_F(WarnBottles, AUseGivesThroughTheHubShowsTheEffectSevenSecondsAndCloses) {
    load();
    Member_Mascot& m = earth_sql::pubMemberMascot.front();
    m.mm_save_water = 0;
    // Twelve bottles in two records, neither of which covers the ten pressed below.
    own("prop_5", {8, 4});
    ui_warn_des_manager* panel = open(3);
    engine::GameObject* window = panel->transform()->parent()->gameObject();
    auto* slide = window->getComponent<lerp_move_ani_public>();
    ASSERT_TRUE(slide->go_move);
    pressPlus(panel, 10);
    // The result is false while the creature is shown on the farm. The next test switches its
    // pictures off and gets true.
    ASSERT_FALSE(ui_warn_des_manager::OnMainStage());
    const std::int32_t before = held("prop_5");
    panel->ConfirmUse();
    // Taken from the records because the hub settles how many bottles are used. The test only asks
    // for one to ten.
    const std::int32_t given = before - held("prop_5");
    EXPECT_GT(given, 0);
    EXPECT_LE(given, 10);
    EXPECT_GT(m.mm_save_water, 0);
    EXPECT_EQ(panel->ui_count->text, "0");
    EXPECT_FALSE(slide->go_move);
    EXPECT_TRUE(window->getComponent<go_die_in_3ss>());
    // The effect hangs under the canvas and not under the window, so it can outlast the closing
    // panel.
    engine::GameObject* shown = effect("prop/prop_5");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform()->localPosition(), (engine::Vector3{0, 110, 0}));
    // play() counts frames at 60 a second. The effect is still there after 6.9 s and gone after
    // 7.1 s, which encloses the 7 s.
    play(6.9 * 60);
    EXPECT_TRUE(effect("prop/prop_5"));
    play(0.2 * 60);
    EXPECT_FALSE(effect("prop/prop_5"));
}

TEST_F(WarnBottles, NoEffectWhileTheCreatureIsNotOnTheFarm) {
    load();
    earth_sql::pubMemberMascot.front().mm_save_muck = 0;
    own("prop_6", {3});
    ui_warn_des_manager* panel = open(4);
    // The creature may be drawn by its own renderer or at one of the resting spots, so all of them
    // are switched off. Spots without a renderer are passed over.
    engine::GameObject::find("elf_v7_3d")->getComponent<engine::SpriteRenderer>()->setEnabled(false);
    for (engine::Transform* spot : engine::GameObject::find("RestPos(Club)")->transform()->children())
        if (auto* s = spot->gameObject()->getComponent<engine::SpriteRenderer>()) s->setEnabled(false);
    EXPECT_TRUE(ui_warn_des_manager::OnMainStage());
    pressPlus(panel, 3);
    panel->ConfirmUse();
    EXPECT_FALSE(effect("prop/prop_6"));
    EXPECT_EQ(panel->ui_count->text, "0");
    // Only the effect is left out: the three bottles are still spent, 3 - 3 = 0.
    EXPECT_EQ(held("prop_6"), 0);
}

TEST_F(WarnBottles, TheFieldModesExplainWithTheirOwnTexts) {
    load();
    ui_warn_des_manager* panel = open(1);
    // An explaining mode swaps the buttons: the use part is hidden and the acknowledging one
    // shown, the reverse of modes 3 and 4.
    EXPECT_FALSE(panel->UseProp->activeSelf());
    EXPECT_TRUE(panel->IknowBut->activeSelf());
    EXPECT_TRUE(panel->ToolImg->activeSelf());
    // The mode is also the index into the panel's text tables, so mode 1 must show entry 1 of
    // each.
    EXPECT_EQ(panel->titleT->text, panel->title[1]);
    EXPECT_EQ(panel->des_2T->text, panel->des_2[1]);
    EXPECT_EQ(panel->LittleTitleText->text, panel->LittleTitle[1]);
    engine::GameObject* window = panel->transform()->parent()->gameObject();
    for (const char* remedy : {"ObjClub/prop_img/light", "ObjClub/prop_img/rain"})
        EXPECT_TRUE(window->transform()->find(remedy)->gameObject()->activeSelf());
}

TEST_F(WarnBottles, TheTakeBackCardSendsOneItemAndCloses) {
    load();
    auto prefab = engine::Resources::load<engine::Prefab>("ui/tack_back");
    ASSERT_TRUE(prefab);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    engine::GameObject* window = engine::instantiate(*prefab, canvas->transform());
    auto* card = window->transform()->find("tack_back_maneger")->gameObject()->getComponent<tack_back_maneger>();
    card->prop_sprr->sprite = engine::SpriteLoader::load("prop/prop_5");
    // Counts the sent items by the name their clones get under the canvas. The test compares with
    // the number before the press, so items already there do not matter.
    auto flying = [&] {
        int n = 0;
        for (engine::Transform* child : canvas->transform()->children())
            n += child->gameObject()->name() == "prop_for_elf(Clone)";
        return n;
    };
    const int before = flying();
    card->take_button();
    // The second press comes before any frame has run and must send nothing, so the count rises by
    // one and not two.
    card->take_button();
    EXPECT_EQ(flying(), before + 1);
    EXPECT_FALSE(card->prop_sprr->enabled());
    // The card stays for 0.9 s after the press and is gone by 1.1 s.
    play(0.9 * 60);
    EXPECT_TRUE(engine::GameObject::find("tack_back(Clone)"));
    play(0.2 * 60);
    EXPECT_FALSE(engine::GameObject::find("tack_back(Clone)"));
}

}  // namespace
}  // namespace creaturetest
