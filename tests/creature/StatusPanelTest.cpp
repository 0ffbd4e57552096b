// The first status panel "ui/UI_elf": its six gauges with halves rounded to the even whole
// number, the belly line (capacity first, withered fruit not counted), the fruit strip the hub
// fills, and the exchange button shown only with fruit in the strip.
#include <gtest/gtest.h>

#include <string>

#include "CreatureSceneFixture.h"
#include "creature/ui_elf_manager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "model/Member_Harvest.h"
#include "state/earth_sql_strips.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"
#include "engine/ui/Button.h"

namespace creaturetest {
namespace {

// Fills the panel from the records in earth_sql and compares its texts, bars and fruit strip with
// them. The gauge and belly tests change the records first and then call open(), which builds the
// panel from its prefab and fills it, so a later change to a record would not be seen. text() and
// fill() look nodes up below `panel` and need it to be set, by open() or by the test itself. The
// last test goes through animation_evnt instead, to follow the window stack and the close button
// as well.
class StatusPanel : public CreatureSceneTest {
protected:
    StatusPanel() {
        storePlayer();
        load();
    }
    // Returns the manager, which sits on a child node, and keeps the root in `panel`, because the
    // paths in the tests start at the root. The strip is filled before update_elf_info(), and the
    // tests read both results straight away without stepping the engine.
    ui_elf_manager* open() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_elf");
        EXPECT_TRUE(prefab);
        panel = engine::instantiate(*prefab, engine::GameObject::find("main_canvas")->transform());
        auto* manager = panel->transform()->find("UI_elf_manager")->gameObject()->getComponent<ui_elf_manager>();
        manager->pos_initial();
        earth_sql_strips::UI_elf_open();
        manager->update_elf_info();
        return manager;
    }
    // The path runs from the panel's root with slashes and must name a node that carries a Text,
    // as no link of the chain is checked. fill() has the same condition for an Image.
    std::string text(const char* path) const {
        return panel->transform()->find(path)->gameObject()->getComponent<engine::Text>()->text;
    }
    float fill(const char* path) const {
        return panel->transform()->find(path)->gameObject()->getComponent<engine::Image>()->fillAmount;
    }
    // A non-zero `dead` takes the whole row out of the count, not just that many pieces: 5 grapes
    // with dead 1 add 0, not 4.
    static Member_Harvest row(const char* code, int count, int dead) {
        Member_Harvest h;
        h.mh_code = code;
        h.mh_count = count;
        h.mh_dead = dead;
        return h;
    }
    engine::GameObject* panel = nullptr;
};

TEST_F(StatusPanel, SixGaugesRoundHalvesToEven) {
    Member_Mascot& m = earth_sql::pubMemberMascot.front();
    // Two ties that round in opposite directions: 49.5 goes up to 50 and 48.5 goes down to 48.
    // Rounding halves up would show 49 for the second, and cutting off would show 49 for the
    // first, so the pair rules out both.
    Decimal::parse("49.5", m.mm_hp);
    Decimal::parse("48.5", m.mm_str);
    m.mm_vit = 40;
    m.mm_mp = 7;
    m.mm_save_water = 30;
    m.mm_save_muck = 100;
    ui_elf_manager* manager = open();
    struct Gauge {
        const char* bar;
        const char* text;
        const char* shown;
        // The bar follows the rounded number and not the raw one: 49.5 must fill 0.5, not 0.495.
        float fill;
    } gauges[] = {
        {"UI_elf_manager/UI_elf_vit/vit_img", "UI_elf_manager/UI_elf_vit/vit_text", "40%", 0.4f},
        {"UI_elf_manager/ui_elf_mp/mp_img", "UI_elf_manager/ui_elf_mp/mp_text", "7%", 0.07f},
        {"UI_elf_manager/ui_elf_hp/hp_img", "UI_elf_manager/ui_elf_hp/hp_text", "50%", 0.5f},
        {"UI_elf_manager/ui_elf_str/str_img", "UI_elf_manager/ui_elf_str/str_text", "48%", 0.48f},
        {"UI_elf_manager/ui_elf_saveWater/save_water_img", "UI_elf_manager/ui_elf_saveWater/save_water_text", "30%",
         0.3f},
        {"UI_elf_manager/ui_elf_saveMuck/save_muck_img", "UI_elf_manager/ui_elf_saveMuck/save_muck_text", "100%", 1},
    };
    for (const Gauge& g : gauges) {
        EXPECT_EQ(text(g.text), g.shown) << g.text;
        EXPECT_FLOAT_EQ(fill(g.bar), g.fill) << g.bar;
    }
    // The manager's own numbers hold the rounded values too, not only the texts.
    EXPECT_EQ(manager->hp, 50);
    EXPECT_EQ(manager->str, 48);
    EXPECT_EQ(text("UI_elf_manager/UI_elf_style/UI_elf_style_text"), earth_sql_creature::GetStyle(m.mm_code));
}

TEST_F(StatusPanel, TheBellyLineAndTheFruitStripCountLivingFruitOnly) {
    // The withered row stands between the two living ones, so it must be skipped without ending
    // the count: 3 + 2 = 5.
    earth_sql::pubMemberHarvest = {row("Small_Apple", 3, 0), row("Small_Grape", 5, 1), row("Small_Tomato", 2, 0)};
    ui_elf_manager* manager = open();
    EXPECT_EQ(text("ui_FalseToTrue/belly_size_textObj/belly_size_text"), "肚倉  30/5");
    EXPECT_EQ(ui_elf_manager::LoadFruitCount(), 5);
    EXPECT_EQ(earth_sql::all_fruit_count, 5);
    engine::GameObject* strip = manager->UI_elf_fruit.get();
    // One item per living row, so three records give two items. The test stops here on a mismatch
    // because child(1) is used next.
    ASSERT_EQ(strip->transform()->childCount(), 2);
    EXPECT_NEAR(strip->transform()->child(1)->position().x - strip->transform()->child(0)->position().x, 0.63f, 1e-4);
    // The items keep the order of the records, so the second one is the tomato with its count of
    // 2.
    EXPECT_EQ(strip->transform()->child(1)->child(2)->gameObject()->getComponent<engine::Text>()->text, "2");
    // The scroll limits: the first item sits where the strip starts under its mask, the last
    // one 0.63 world units further right.
    EXPECT_EQ(manager->first.get(), strip->transform()->child(0)->gameObject());
    EXPECT_EQ(manager->last.get(), strip->transform()->child(1)->gameObject());
    EXPECT_NEAR(manager->mix_x, manager->UI_elf_fruit_o.x, 1e-3);
    // The scroll limits are measured in the space of the strip's parent, so their difference has
    // to be multiplied by that parent's world scale before it can be compared with 0.63.
    const float maskScale = strip->transform()->parent()->lossyScale().x;
    EXPECT_NEAR((manager->max_x - manager->mix_x) * maskScale, 0.63f, 1e-4);
    manager->button_turn_on();
    EXPECT_TRUE(manager->ui_elf_come_true_img->enabled());
    EXPECT_TRUE(manager->ui_elf_come_true_text->enabled());
}

TEST_F(StatusPanel, AnEmptyBellyHidesTheExchangeButton) {
    earth_sql::pubMemberHarvest.clear();
    ui_elf_manager* manager = open();
    EXPECT_EQ(text("ui_FalseToTrue/belly_size_textObj/belly_size_text"), "肚倉  30/0");
    // The same call that shows the button for a filled strip must leave both its picture and its
    // caption off here.
    manager->button_turn_on();
    EXPECT_FALSE(manager->ui_elf_come_true_img->enabled());
    EXPECT_FALSE(manager->ui_elf_come_true_text->enabled());
}

TEST_F(StatusPanel, TheHubOpensThePanelFilledOnTheWindowStackAndItsCloseClearsAndLeavesIt) {
    earth_sql::pubMemberHarvest = {row("Small_Apple", 3, 0), row("Small_Tomato", 2, 0)};
    engine::Image* option = engine::GameObject::find("option")->getComponent<engine::Image>();
    // Switched off beforehand, so that finding it on after the close proves the close did it.
    option->raycastTarget = false;
    animation_evnt opener;
    opener.open_UI_elf();
    eng.step(2);
    engine::GameObject* opened = engine::GameObject::find("main_canvas/UI_elf(Clone)");
    ASSERT_TRUE(opened);
    // Checked with ASSERT because the next line reads entry 0 of the stack.
    ASSERT_EQ(save_last_ui::lv, 1);
    EXPECT_EQ(save_last_ui::last_ui[0].get(), opened);
    // Lets text() work on the window the hub opened, as open() was not used.
    panel = opened;
    EXPECT_EQ(text("ui_FalseToTrue/belly_size_textObj/belly_size_text"), "肚倉  30/5");
    auto* manager = opened->transform()->find("UI_elf_manager")->gameObject()->getComponent<ui_elf_manager>();
    engine::GameObject* strip = manager->UI_elf_fruit.get();
    ASSERT_EQ(strip->transform()->childCount(), 2);

    // The panel's own close button.
    auto* close = opened->transform()->find("close")->gameObject()->getComponent<engine::Button>();
    // Fires the button's click event instead of calling a close method, so the listener attached
    // to it is tested too.
    close->onClick.invoke();
    eng.step(2);
    EXPECT_EQ(strip->transform()->childCount(), 0) << "the fruit items go";
    EXPECT_TRUE(option->raycastTarget);
    EXPECT_EQ(save_last_ui::lv, 0) << "off the window stack";
    // The window still exists at this point and is only told to move away. It has to be gone 120
    // steps later.
    EXPECT_FALSE(opened->getComponent<lerp_move_ani_public>()->go_move);
    eng.step(120);
    EXPECT_FALSE(engine::GameObject::find("main_canvas/UI_elf(Clone)"));
}

}  // namespace
}  // namespace creaturetest
