/*
 * Checks the code that fills the shop pages and the planting bar from the catalogue and the
 * player's held records. Each test sets up catalogue rows and held counts, builds a small scene
 * with an item template, runs one strip function and reads back the items it made. The components
 * below stand in for the real panels and cards through their ports. The functions find some scene
 * objects by name, so those objects must exist before the call and keep their exact spelling.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/InterfaceComponents.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Tool.h"
#include "state/earth_sql_strips.h"
#include "state/ports/seed_commodityPort.h"
#include "state/ports/ui_seed_managerPort.h"
#include "state/ports/ui_shop_managerPort.h"

namespace rulestest {
namespace {

// Keeps what the strip hands to an item's card, so a test can read it back. The unit starts at -1,
// which no test expects, so a card that was never filled shows up.
struct Card : engine::Component, seed_commodityPort {
    int unit = -1;
    std::string code;
    void setPriceUnit(std::int32_t u) override { unit = u; }
    void setShopManager(engine::GameObject*) override {}
    void setFruitCode(const std::string& c) override { code = c; }
};

// Gives the strip its item template through show_item(). The buying calls do nothing, because
// these tests stop at the filled page.
struct ShopPanel : engine::Component, ui_shop_managerPort {
    engine::GameObject* item = nullptr;
    engine::GameObject* show_item() const override { return item; }
    void buy_seed() override {}
    void buy_prop() override {}
    std::int32_t price_unit_of() const override { return 1; }
    void itiem_pos_dispear() override {}
};

struct SeedBar : engine::Component, ui_seed_managerPort {
    engine::GameObject* bag = nullptr;
    engine::GameObject* seed_bag() const override { return bag; }
};

// An item template: children 0 … 8, each with a picture and a text; the card on child 5.
engine::GameObject* itemTemplate(const char* name) {
    engine::GameObject* item = engine::GameObject::create(name);
    item->addComponent<engine::Image>();
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* c = engine::GameObject::create("c" + std::to_string(i), item->transform());
        c->addComponent<engine::Image>();
        c->addComponent<engine::Text>();
        // The tests read the card from child 5 of each finished item, so it has to sit at this
        // index in the template.
        if (i == 5) c->addComponent<Card>();
    }
    return item;
}

// Nothing is checked on the way: the index must be a child that exists and has a Text, which holds
// for 0 to 8 on items made from itemTemplate.
std::string textAt(engine::GameObject* item, int index) {
    return item->transform()->child(index)->gameObject()->getComponent<engine::Text>()->text;
}

class Strips : public RulesTest {
protected:
    Strips() {
        engine::registerInterfaceComponents(engine.registry());
        // Card is registered under a component name of its own, beside the stock interface
        // components.
        engine.registry().add<Card>("seed_commodity");
    }
};

TEST_F(Strips, SeedPageListsTheCatalogueInShopOrderWithHeldCounts) {
    Sys_Seed a = seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Guava", "芭樂");
    Sys_Seed b = seedRow("00000000-0000-0000-0000-0000000000a2", "Seed_Orange", "柳丁");
    // The sort numbers run against the order in which the rows are passed, so a page that kept the
    // catalogue's order would fail.
    a.sort_number = 2;
    b.sort_number = 1;
    b.price_unit = 1;
    catalogue({a, b});
    Member_Seed held;
    held.ss_gu_id = a.gu_id;
    held.ms_count = 7;
    *earth_sql::pubMemberSeeds = {held};
    // The strip gets only the panel, yet its items land under this object, which has nothing but
    // its name to be found by.
    engine::GameObject* pos = engine::GameObject::create("itiem_pos");
    engine::GameObject* panelObject = engine::GameObject::create("ui_shop");
    panelObject->addComponent<ShopPanel>()->item = itemTemplate("show_item");
    earth_sql_strips::shop_get_data_2(*panelObject);
    ASSERT_EQ(pos->transform()->childCount(), 2);
    engine::GameObject* first = pos->transform()->child(0)->gameObject();
    engine::GameObject* second = pos->transform()->child(1)->gameObject();
    EXPECT_EQ(textAt(first, 1), "柳丁");
    // A seed without a held record is still listed, with a count of 0.
    EXPECT_EQ(textAt(first, 8), "0");
    EXPECT_EQ(textAt(second, 1), "芭樂");
    EXPECT_EQ(textAt(second, 8), "7");
    EXPECT_EQ(textAt(second, 3), "$10");
    // The second item sits at x = 80 within the row.
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, 80);
    EXPECT_EQ(first->transform()->child(5)->gameObject()->getComponent<Card>()->unit, 1);
    EXPECT_EQ(second->transform()->child(5)->gameObject()->getComponent<Card>()->code, "Seed_Guava");
}

TEST_F(Strips, PropPageShowsOnlyPropsOnSaleWithTheHeldSum) {
    Sys_Tool sold = toolRow("00000000-0000-0000-0000-000000000003", "prop_3", "能量水", 2);
    sold.st_unit = 2;
    Sys_Tool hidden = toolRow("00000000-0000-0000-0000-000000000004", "prop_4", "生命水");
    // A row with st_show at 1 is left off the page, so one of the two props is listed.
    hidden.st_show = 1;
    catalogue({}, {sold, hidden});
    Member_Tool bought, prize;
    // Two records of the same prop with different mt_source values. The lists keep them apart, but
    // the page shows one number, 2 + 3 = 5.
    bought.st_gu_id = prize.st_gu_id = sold.gu_id;
    bought.mt_count = 2;
    prize.mt_count = 3;
    prize.mt_source = 6;
    earth_sql::pubMemberTool = {bought, prize};
    engine::GameObject* pos = engine::GameObject::create("itiem_pos");
    engine::GameObject* shop = engine::GameObject::create("ui_shop_manager");
    shop->addComponent<ShopPanel>()->item = itemTemplate("show_item");
    earth_sql_strips::shop_prop_get(*shop);
    ASSERT_EQ(pos->transform()->childCount(), 1);
    engine::GameObject* item = pos->transform()->child(0)->gameObject();
    EXPECT_EQ(textAt(item, 1), "能量水");
    EXPECT_EQ(textAt(item, 2), "(2hr)");
    EXPECT_EQ(textAt(item, 8), "5");
    EXPECT_EQ(item->transform()->child(5)->gameObject()->getComponent<Card>()->code, "prop_3") << "bought by its code";
}

TEST_F(Strips, PlantingBarHasABagPerHeldSeed) {
    Sys_Seed a = seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Guava", "芭樂");
    Sys_Seed b = seedRow("00000000-0000-0000-0000-0000000000a2", "Seed_Orange", "柳丁");
    catalogue({a, b});
    Member_Seed none, some;
    // This record keeps its default count of 0. A held record alone earns no bag, so the bar ends
    // up with one bag, not two.
    none.ss_gu_id = a.gu_id;
    some.ss_gu_id = b.gu_id;
    some.ms_count = 4;
    *earth_sql::pubMemberSeeds = {none, some};
    engine::GameObject* club = engine::GameObject::create("seed_club");
    // The call below takes no arguments, so the bar and seed_club are both reached through the
    // scene.
    engine::GameObject::create("ui_seed_manager")->addComponent<SeedBar>()->bag = itemTemplate("seed_bag");
    earth_sql_strips::get_player_seed_data();
    ASSERT_EQ(club->transform()->childCount(), 1);
    engine::GameObject* bag = club->transform()->child(0)->gameObject();
    // The bag is renamed from the template's name to the seed's code.
    EXPECT_EQ(bag->name(), "Seed_Orange");
    EXPECT_EQ(textAt(bag, 0), "4");
    EXPECT_EQ(textAt(bag, 1), "柳丁");
    // The flag is up once the bar has been filled.
    EXPECT_TRUE(earth_sql::LoadImgOK);
}

}  // namespace
}  // namespace rulestest
