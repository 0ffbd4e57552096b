// The prop pop-up's use buttons over the game's own pop-up: each refusal with its text and
// whether the pop-up stays, and each use with the stock taken (never more than is owned), the
// bag button's count and the creature's change.
#include <gtest/gtest.h>

#include "app/Registrations.h"
#include "economy/UI_prop_info_manager.h"
#include "economy/s_prop_open.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Tool.h"
#include "state/FloatText.h"
#include <map>

#include "tests/ui/ToolkitFixture.h"
#include "ui/animation_evnt.h"
#include "ui/des_on_bool_open.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"
#include "ui/ui_message_manager.h"

namespace uitest {
namespace {

// Calls the use handlers of the item pop-up over a hand-built catalogue, one creature and a bag
// button, then reads the result from the shared earth_sql lists, the message text and the bag's
// count. A case sets stock and creature first, open() then builds the bag button and the pop-up,
// and the handler runs on a button found inside it. The lists and save_last_ui are global, so the
// table tests clean up between cases. The last test starts from an object placed in the world
// instead.
const char* kBag = "bag_button";

class HubPropUse : public ToolkitFixture {
protected:
    HubPropUse() {
        app::registerAllComponents(eng.registry());
        auto box = engine::Resources::load<engine::Prefab>("ui/ui_message_manager");
        engine::GameObject* scene = engine::instantiate(*box, mainCanvas->transform());
        scene->setName("ui_message_manager");  // as the scenes place it
        message = scene->getComponent<ui_message_manager>();
        // st_gu, st_name and st_code are parallel lists and must keep the same order and length.
        // Index 1, for example, is the id ending in 0005, 瓶裝水 and prop_5; own() picks a prop by
        // this index.
        earth_sql::st_gu = {"00000000-0000-0000-0000-000000000003", "00000000-0000-0000-0000-000000000005",
                            "00000000-0000-0000-0000-000000000009", "00000000-0000-0000-0000-000000000011",
                            "00000000-0000-0000-0000-000000000012", "00000000-0000-0000-0000-000000000013"};
        earth_sql::st_name = {"能量水", "瓶裝水", "泡澡", "經驗傳承", "水果傳承", "復活石"};
        earth_sql::st_code = {"prop_3", "prop_5", "prop_9", "prop_11", "prop_12", "prop_13"};
        Member_Mascot m;
        m.mm_str = Decimal::fromInt(50);
        m.mm_hp = Decimal::fromInt(100);
        m.mm_intimate = Decimal::fromInt(50);
        // creature() returns the front of this list, so it must hold an entry before a test
        // touches it.
        earth_sql::pubMemberMascot = {m};
        eng.step();
    }

    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }

    // Appends a row and never merges with an earlier one, so the table tests clear pubMemberTool
    // first. The index must lie within st_gu.
    void own(int index, int count) {
        Member_Tool t;
        Guid::parse(earth_sql::st_gu[static_cast<std::size_t>(index)], t.st_gu_id);
        t.mt_count = count;
        earth_sql::pubMemberTool.push_back(t);
    }
    // Adds up the rows of all props, which equals the stock of the prop under test only because a
    // case owns a single kind.
    int held() const {
        int n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool) n += t.mt_count;
        return n;
    }

    // Opens the pop-up for the prop shown as `name`, from a bag button showing `shown`.
    void open(const std::string& name, int shown) {
        // The pop-up is told its bag button by name, through prop_name below, not by pointer. The
        // button therefore has to exist under that name before the use handler runs.
        engine::GameObject* bag = engine::GameObject::createRect(kBag, mainCanvas->transform());
        engine::GameObject::createRect("icon", bag->transform());
        bagCount = engine::GameObject::createRect("count", bag->transform())->addComponent<engine::Text>();
        bagCount->text = std::to_string(shown);
        popup = earth_sql::InsUI("ui/UI_prop_info", true);
        ASSERT_NE(popup, nullptr);
        eng.step(2);
        // With just this pop-up open the level is 1, and closed() later looks for 0. A level left
        // over from an earlier case would be caught here.
        ASSERT_EQ(save_last_ui::lv, 1);
        info = popup->transform()->find("UI_prop_info_manager")->gameObject()->getComponent<UI_prop_info_manager>();
        info->prop_name = kBag;
        info->prop_ch_name->text = name;
    }
    // Only "one" selects the single-use button; any other id gives the button of the counted form.
    // It searches inside popup, so open() has to come first.
    animation_evnt* button(const char* id) {
        const char* path = std::string(id) == "one" ? "UI_prop_info_manager/button/use"
                                                    : "UI_prop_info_manager/count_op/use/use_button";
        return popup->transform()->find(path)->gameObject()->getComponent<animation_evnt>();
    }
    void pick(int count) {
        popup->transform()
            ->find("UI_prop_info_manager/count_op/count")
            ->gameObject()
            ->getComponent<engine::Text>()
            ->text = std::to_string(count);
    }
    std::string said() const { return message->message_text ? message->message_text->text : ""; }
    bool closed() const { return save_last_ui::lv == 0; }

    ui_message_manager* message = nullptr;
    engine::GameObject* popup = nullptr;
    UI_prop_info_manager* info = nullptr;
    engine::Text* bagCount = nullptr;
};

// In the fourth row 5 bottles are owned, 3 chosen and the water stands at 95: one is used, so
// held() is 4, the bag shows 4, the water is above 95 and the pop-up closes. In the fifth row the
// stock is the limit: 3 chosen become 1 used and the bag shows 0.
TEST_F(HubPropUse, CountedPropsRefuseOrUseAtMostWhatIsOwnedAndFits) {
    struct Case {
        const char* name;
        int owned;
        int chosen;
        bool dead;
        bool away;
        int water;  // the creature's stored water
        const char* refusal;
        // A dead creature or a count of 0 leaves the pop-up open; being away or full of water
        // closes it although nothing is used.
        bool stays;
        int used;
    } cases[] = {
        {"瓶裝水", 5, 0, true, false, 0, "無法使用\n努嚕已死亡", true, 0},  // death first, even with 0
        {"瓶裝水", 5, 0, false, false, 0, "無法使用\n使用數量為０", true, 0},
        {"泡澡", 5, 1, false, true, 0, "無法使用\n努嚕外出中", false, 0},
        {"瓶裝水", 5, 3, false, false, 95, "", false, 1},  // only one fits
        {"瓶裝水", 1, 3, false, false, 0, "", false, 1},   // only one is owned
        {"瓶裝水", 5, 2, false, false, 100, "無法使用\n努嚕水量已滿", false, 0},
        {"能量水", 5, 1, false, false, 0, "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " chosen " + std::to_string(c.chosen));
        earth_sql::pubMemberTool.clear();
        // The std::string makes == compare characters, where two const char* would compare
        // addresses. A name other than these two falls through to index 1, 瓶裝水.
        own(c.name == std::string("能量水") ? 0 : c.name == std::string("泡澡") ? 2 : 1, c.owned);
        creature().mm_dead_time = c.dead ? DateTime(2024, 2, 1) : QelShare::DefaultTime;
        creature().mm_save_water = c.water;
        // A single default event is enough to make the creature count as away; an empty list means
        // it is at home.
        earth_sql::pubMemberMascotEvent.assign(c.away ? 1 : 0, Member_Mascot_Event{});
        // The message object outlives the case, so an old refusal would otherwise still be read by
        // a case that expects none.
        message->message_text->text.clear();
        open(c.name, c.owned);
        pick(c.chosen);
        button("count")->prop_use_count();
        eng.step(2);
        EXPECT_EQ(said(), c.refusal);
        EXPECT_EQ(closed(), !c.stays);
        EXPECT_EQ(held(), c.owned - c.used);
        EXPECT_EQ(bagCount->text, std::to_string(c.stays || c.away ? c.owned : c.owned - c.used));
        // Only the direction of the change is checked, not the amount a bottle adds.
        if (c.name == std::string("瓶裝水")) {
            if (c.used > 0)
                EXPECT_GT(creature().mm_save_water, c.water);
            else
                EXPECT_EQ(creature().mm_save_water, c.water);
        }
        eng.step(120);  // the pop-up is gone
        // The parent of the count is the bag button. It has to go because the next open() creates
        // another one with the same name.
        engine::destroy(bagCount->transform()->parent()->gameObject());
        eng.step();
        // A case whose pop-up stays ends with the level still at 1, while open() expects 1 after
        // adding its own.
        save_last_ui::reset();
    }
}

// Two are owned in each row: a refusal leaves 2 and a use leaves 1. 經驗傳承 is used with health 100
// and lastExe 30, but refused with lastExe 0, and refused again with health 0 even though lastExe
// is 30. Unlike the counted form, the pop-up closes on every refusal here.
TEST_F(HubPropUse, OneShotPropsRefuseByTheCreatureAndItsFruitElseUseOne) {
    struct Case {
        const char* name;
        float hp;
        int lastExe;
        bool spoiledFruit;
        const char* refusal;
    } cases[] = {
        {"復活石", 100, 0, false, "無法使用\n努嚕並沒有死亡!"},
        {"經驗傳承", 100, 0, false, "無法使用\n上一個努嚕沒有經驗"},
        {"經驗傳承", 0, 30, false, "無法使用\n新的努嚕還沒來"},
        {"水果傳承", 100, 0, false, "無法使用\n上一個努嚕沒有水果"},
        {"水果傳承", 0, 0, true, "無法使用\n新的努嚕還沒來"},
        {"復活石", 0, 0, false, ""},
        {"經驗傳承", 100, 30, false, ""},
    };
    // Positions in the fixture's catalogue lists, so 經驗傳承 at 3 is prop_11. A new prop in the table
    // needs an entry here, since at() throws on an unknown name.
    const std::map<std::string, int> row{{"經驗傳承", 3}, {"水果傳承", 4}, {"復活石", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.refusal);
        earth_sql::pubMemberTool.clear();
        own(row.at(c.name), 2);
        creature().mm_hp = Decimal::fromInt(static_cast<int>(c.hp));
        // The time of death follows the health, so that both fields tell the same story.
        creature().mm_dead_time = c.hp > 0 ? QelShare::DefaultTime : DateTime(2024, 2, 1);
        creature().mm_last_exe = c.lastExe;
        earth_sql::pubMemberHarvest.assign(c.spoiledFruit ? 1 : 0, Member_Harvest{});
        for (Member_Harvest& h : earth_sql::pubMemberHarvest) h.mh_dead = 1;
        message->message_text->text.clear();
        open(c.name, 2);
        button("one")->prop_use();
        eng.step(2);
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(said(), c.refusal);
        // Checked before the long step below, while the pop-up object still exists to be asked.
        EXPECT_NE(popup->getComponent<des_on_bool_open>(), nullptr);  // closing
        EXPECT_EQ(held(), refused ? 2 : 1);
        EXPECT_EQ(bagCount->text, refused ? "2" : "1");
        eng.step(120);
        engine::destroy(bagCount->transform()->parent()->gameObject());
        eng.step();
        save_last_ui::reset();
    }
}

// No own() call is made, though the bag shows 1. Health starts at 0 so that a revival would show
// as a change.
TEST_F(HubPropUse, AOneShotPropNotOwnedLeavesTheCountAlone) {
    creature().mm_hp = Decimal::fromInt(0);
    open("復活石", 1);
    button("one")->prop_use();
    eng.step(2);
    EXPECT_EQ(bagCount->text, "1");
    EXPECT_EQ(creature().mm_hp.toString(), "0");
}

TEST_F(HubPropUse, ATapOnAPlacedBirdOrLampOpensItsPopupAndAnUnknownToolOpensNone) {
    // Each new tool goes into all three lists, which keeps their indexes aligned. The id ending in
    // 0077 is left out on purpose for the third case.
    earth_sql::st_gu.push_back("00000000-0000-0000-0000-000000000002");
    earth_sql::st_name.push_back("驅鳥器");
    earth_sql::st_code.push_back("prop_2_48");
    earth_sql::st_gu.push_back("00000000-0000-0000-0000-000000000008");
    earth_sql::st_name.push_back("太陽燈");
    earth_sql::st_code.push_back("prop_8_24");
    auto* slots = engine::GameObject::create("Game_manager")->addComponent<s_prop_open>();
    struct Case {
        const char* slot;
        const char* gu;
        const char* method;
        const char* shown;
    };
    const Case cases[] = {
        {"s_prop_2", "00000000-0000-0000-0000-000000000002", "bird_in_touch", "驅鳥器"},
        {"s_prop_8", "00000000-0000-0000-0000-000000000008", "lamp_in_touch", "太陽燈"},
        {"s_prop_7", "00000000-0000-0000-0000-000000000077", "bird_in_touch", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        engine::GameObject* placed = engine::GameObject::create(c.slot);
        engine::GameObject* canvas = engine::GameObject::createRect("prop_touch", placed->transform());
        auto* tap = engine::GameObject::createRect(c.method, canvas->transform())->addComponent<animation_evnt>();
        // The three slot lists are replaced together, so the placed object, its id and its time
        // share index 0 and earlier cases drop out.
        slots->prop = {placed};
        slots->prop_gu = {c.gu};
        slots->prop_time = {DateTime()};
        ASSERT_TRUE(eng.registry().call(*tap, c.method));
        eng.step(2);
        engine::GameObject* shown = engine::GameObject::find("main_canvas/UI_prop_info(Clone)");
        if (!c.shown) {
            EXPECT_FALSE(shown) << "a tool the catalogue lacks opens nothing";
            continue;
        }
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->getComponent<lerp_move_ani_public>()->go_move);
        EXPECT_EQ(save_last_ui::lv, 1);
        auto* opened =
            shown->transform()->find("UI_prop_info_manager")->gameObject()->getComponent<UI_prop_info_manager>();
        EXPECT_EQ(opened->chName(), c.shown);
        // Removed at once, because the lookup by path in the next case would find this pop-up
        // again, and the last case expects none.
        engine::Engine::current()->destroyImmediate(shown);
        save_last_ui::reset();
    }
}

}  // namespace
}  // namespace uitest
