/*
 * Builds the state a gift exchange starts from and plays the server's part in it. The small
 * builders make store entries and gifts, and the fixture's constructor puts them into the shared
 * game state, which the screens under test read and change. A test adjusts that state before it
 * opens the catalogue, then calls serverAccepts() wherever the game waits for an order to be
 * stored. textAt() and message() read the results from the screens.
 */
#pragma once
// The fruit-for-gift exchange over its real prefabs: the economy's headless farm with the scene
// message box, a seed catalogue for the fruit names, a creature, a belly store and two gifts.
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "model/Decimal.h"
#include "model/Member_Mascot.h"
#include "platform/services/Services.h"
#include "state/GiftOrderBook.h"
#include "state/earth_sql.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/animation_evnt.h"
#include "ui/ui_message_manager.h"

namespace gifttest {

// Dead fruit is kept in an entry of its own with the same code, so a code alone does not identify
// the live fruit.
inline Member_Harvest fruit(const std::string& code, int count, int dead = 0) {
    Member_Harvest h;
    h.mh_code = code;
    h.mh_count = count;
    h.mh_dead = dead;
    return h;
}

// The first pair is what the member pays, the second what the box contains: 100 "Small_Banana" for
// 6 "香蕉". An empty code with 0 makes a line that asks for nothing.
inline Sys_Gift_Sub line(const std::string& code, int count, const std::string& boxName = "", int boxCount = 0) {
    Sys_Gift_Sub s;
    s.sgs_small_code = code;
    s.sgs_small_count = count;
    s.sgs_fruit_name = boxName;
    s.sgs_fruit_count = boxCount;
    return s;
}

// Type 1 is shown to everyone, type 0 only with the member's flag. All gifts have a total of 100.
inline Sys_Gift gift(const std::string& code, int cost, int probability, std::vector<Sys_Gift_Sub> lines, int type = 1,
                     const std::string& ship = "") {
    Sys_Gift g;
    // The modulo keeps the ending at one digit, so the id stays well formed: "G001" ends in 4.
    Guid::parse("9a9a9a9a-0000-4000-8000-00000000000" + std::to_string(code.size() % 10), g.SysGiftMain.gu_id);
    g.SysGiftMain.sgm_code = code;
    g.SysGiftMain.sgm_name = "禮盒" + code;
    g.SysGiftMain.sgm_desc = "說明" + code;
    g.SysGiftMain.sgm_path = "/Game/Images/Gift/" + code + ".png";
    g.SysGiftMain.sgm_cost = cost;
    g.SysGiftMain.sgm_probability = probability;
    g.SysGiftMain.sgm_total = 100;
    g.SysGiftMain.sgm_type = type;
    g.SysGiftMain.sgm_ship_desc = ship;
    g.SysGiftSubList = std::move(lines);
    return g;
}

class GiftTest : public economytest::EconomyTest {
protected:
    GiftTest() {
        catalogue({rulestest::seedRow("11111111-0000-0000-0000-000000000001", "Seed_Banana", "香蕉", 10),
                   rulestest::seedRow("11111111-0000-0000-0000-000000000002", "Seed_Oranges", "柳丁", 10)});
        auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_message_manager");
        engine::GameObject* g = engine::instantiate(*prefab);
        // Drops the "(Clone)" ending, so the box can be found under its plain scene name.
        g->setName("ui_message_manager");
        box = g->getComponent<ui_message_manager>();
        hub = object("hub")->addComponent<animation_evnt>();
        earth_sql::mbr_gu_id = "5a5a5a5a-0000-4000-8000-000000000001";
        Member_Mascot creature;
        creature.mm_vit = 50;
        // With these values the first gift's chance is (0.5 + 0.5) × 40 × 0.4 = 16; tests that
        // need a certain result change the magic.
        creature.mm_mp = 40;
        Decimal::parse("50", creature.mm_intimate);
        earth_sql::pubMemberMascot = {creature};
        // The order matters, as the tests reach the live fruit by index. The dead entry comes
        // first, so code that takes the first match by name is caught.
        earth_sql::pubMemberHarvest = {fruit("Small_Banana", 7, 1), fruit("Small_Banana", 100),
                                       fruit("Small_Oranges", 30)};
        link.member.mbr_gold_coin = 50;
        // 100 bananas and 30 oranges, 10 gold; a second gift that needs no fruit.
        earth_sql::pubSysGift = {
            gift("G001", 10, 40, {line("Small_Banana", 100, "香蕉", 6), line("Small_Oranges", 30, "柳丁", 4)}),
            gift("E001", 5, 60, {line("", 0, "咖啡", 1)})};
        // A paid or lost order left by an earlier test would reopen its form or show up in the
        // counts.
        platform::Services::current().saveStore.remove(GiftOrderBook::kPaidEntry);
        platform::Services::current().saveStore.remove(GiftOrderBook::kLostEntry);
    }

    static std::string textAt(engine::GameObject* root, const char* path) {
        engine::Transform* t = root ? root->transform()->find(path) : nullptr;
        auto* text = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
        // A missing object or text gives "(none)", so the comparison fails with a readable value
        // instead of a crash.
        return text ? text->text : "(none)";
    }
    std::string message() const { return box->message_text ? box->message_text->text : std::string(); }
    // The server's answer to an order write: the order stored under its own id and number.
    void serverAccepts(int status) {
        Sys_Gift_Order& order = earth_sql::Gift_Order;
        // The last order written becomes the current one. If it carries no id, the current id is
        // kept, and only when both are empty is the fixed one used.
        if (!link.orders.empty()) {
            const Guid id = order.SysOrderMain.gu_id;
            order = link.orders.back();
            if (order.SysOrderMain.gu_id.isEmpty()) order.SysOrderMain.gu_id = id;
        }
        if (order.SysOrderMain.gu_id.isEmpty())
            Guid::parse("c0c0c0c0-0000-4000-8000-000000000001", order.SysOrderMain.gu_id);
        order.SysOrderMain.som_no = "NF20261229-c0c0c0c0";
        order.SysOrderMain.som_status = status;
        // Comes last, because the handler acts on the order and status set above: 1 starts the
        // draw, 2 ends a submission, 6 confirms a failure.
        earth_sql::loadingIsOK(Enum_QelEvent::WriteMemberGiftOrder);
    }

    ui_message_manager* box = nullptr;
    animation_evnt* hub = nullptr;
};

}  // namespace gifttest
