// The end of a pest battle: the victory's prize draw, its rows and their payment (beans into
// the member record, props into the stocks, both uploaded), the menu's appearance, and the
// loss panel's fruit count.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "farm/battle_fail_manager.h"
#include "farm/battle_prop_get.h"
#include "farm/finish_button.h"
#include "farm/finish_manager.h"
#include "state/RewardDraws.h"
#include "tests/farm/BattleFixture.h"
#include "ui/button_ani_public.h"
#include "ui/menu_isok.h"

namespace battletest {
namespace {

inline const char* const kBeans = "cccccccc-0000-0000-0000-000000000010";
inline const char* const kEnergy = "cccccccc-0000-0000-0000-000000000011";
inline const char* const kSeedPack = "cccccccc-0000-0000-0000-000000000012";

// The payment tests call finish_prop_get() by hand, and the appearance tests call flag->pos_set().
// Until pos_set() the rows and the leave button stay at scale 0, which lets payment and growth be
// tested apart.
class BattleEndTest : public BattleTest {
protected:
    BattleEndTest() {
        engine::GameObject* menu = engine::GameObject::create("finish_menu");
        flag = menu->addComponent<menu_isok>();
        engine::GameObject::create("finish_Canvas", menu->transform());
        engine::GameObject* leave = engine::GameObject::create("finish_button", menu->transform());
        // A scale other than 1 shows that the button grows back to its own size and not to a fixed
        // one.
        leave->transform()->setLocalScale({2, 2, 1});
        leave->addComponent<button_ani_public>();
        button = leave->addComponent<finish_button>();
        victory = engine::GameObject::create("finish_manager", menu->transform())->addComponent<finish_manager>();
    }
    // The prize pool: these catalogue rows, each with a "6" in its draw index.
    void pool(const std::vector<Sys_Tool>& prizes) {
        // The life water stays in the catalogue beside the prizes, but its draw index "0" and
        // weight 0 keep it out of the draw, as the test with an empty pool shows.
        std::vector<Sys_Tool> rows = {toolRow(kLifeWater, "prop_4", "生命水", "0", 0, 20, 2)};
        rows.insert(rows.end(), prizes.begin(), prizes.end());
        tools(rows);
        eng.step(1);
    }
    // The rows under "finish_Canvas", in order.
    std::vector<engine::GameObject*> rows() {
        std::vector<engine::GameObject*> made;
        for (engine::Transform* t : engine::GameObject::find("finish_Canvas")->transform()->children())
            made.push_back(t->gameObject());
        return made;
    }
    // In a row, child 0 carries the text and child 1 the picture, so a new child order in the
    // prefab breaks label() and icon().
    static std::string label(engine::GameObject* row) {
        return row->transform()->child(0)->gameObject()->getComponent<engine::Text>()->text;
    }
    static std::string icon(engine::GameObject* row) {
        auto* r = row->transform()->child(1)->gameObject()->getComponent<engine::Image>();
        return r->sprite ? r->sprite->path : std::string();
    }
    std::int32_t stockOf(const char* prop) {
        std::int32_t n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id == guid(prop) && t.mt_source == 6) n += t.mt_count;
        return n;
    }

    menu_isok* flag = nullptr;
    finish_button* button = nullptr;
    finish_manager* victory = nullptr;
};

TEST_F(BattleEndTest, BeansArePaidIntoTheMemberRecordAndUploadedInOneRow) {
    pool({toolRow(kBeans, "coin", "豆幣", "06", 50)});
    // Starting from 7 shows that the prize is added to the member's coins and does not replace
    // them.
    link.member.mbr_farm_coin = 7;
    victory->finish_prop_get();
    // prop_ holds every draw, while prop holds each code once in the order of its first draw:
    // three draws of "coin" leave three entries in prop_ and one in prop.
    const std::size_t drawn = victory->prop_.size();
    ASSERT_GE(drawn, 1u);
    ASSERT_LE(drawn, 4u);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(victory->prop, std::vector<std::string>{"coin"});
    const std::int32_t paid = link.member.mbr_farm_coin - 7;
    // Each drawn bean prize is worth 499 to 1500. One amount is applied to all draws, so three
    // draws at 600 pay 1800 and the remainder by 3 is 0.
    EXPECT_GE(paid, 499 * static_cast<int>(drawn));
    EXPECT_LE(paid, 1500 * static_cast<int>(drawn));
    EXPECT_EQ(paid % static_cast<int>(drawn), 0);
    EXPECT_EQ(label(rows()[0]), "豆幣X" + std::to_string(paid));
    EXPECT_EQ(icon(rows()[0]), "prop/bean_coin");
    EXPECT_EQ(link.count("Data"), 1);
    EXPECT_EQ(link.count("Tool"), 0) << "beans are not a prop";
    EXPECT_EQ(button->get_prop_i, 1);
}

TEST_F(BattleEndTest, EveryPropDrawnIsPaidIntoTheBattleStockAndAVariantShowsItsBasePicture) {
    pool({toolRow(kEnergy, "prop_7_48", "加速劑", "06", 50)});
    victory->finish_prop_get();
    const int drawn = static_cast<int>(victory->prop_.size());
    ASSERT_EQ(rows().size(), 1u);
    // Three draws would make one row "加速劑X3", a stock of 3 and three "Tool" uploads: the row is
    // grouped, but the upload is made once for each draw.
    EXPECT_EQ(label(rows()[0]), "加速劑X" + std::to_string(drawn));
    EXPECT_EQ(icon(rows()[0]), "prop/prop_7");
    EXPECT_EQ(stockOf(kEnergy), drawn);
    EXPECT_EQ(link.count("Tool"), drawn);
    EXPECT_EQ(link.count("Data"), 0);
}

TEST_F(BattleEndTest, DrawsAreGroupedInTheirFirstOrderAndPaidAsDrawn) {
    pool({toolRow(kEnergy, "prop_3", "能量水", "06", 60), toolRow(kSeedPack, "prop_12", "種子包", "06", 60),
          toolRow(kBeans, "coin", "豆幣", "06", 60)});
    std::map<std::string, int> seen;
    // One battle draws at most four prizes, so twelve are run to reach all three codes; the
    // generator has a fixed seed, so the outcome repeats.
    for (int battle = 0; battle < 12; ++battle) {
        // Old rows are destroyed at once, because rows() counts the children again after the next
        // draw and would include any left over.
        for (engine::GameObject* row : rows()) eng.destroyImmediate(row);
        earth_sql::pubMemberTool.clear();
        victory->finish_prop_get();
        std::map<std::string, int> counts;
        std::vector<std::string> order;
        for (const std::string& code : victory->prop_) {
            // The count is read before it is raised, so only a code's first draw enters the order:
            // prop_3, coin, prop_3 gives prop_3, coin with counts 2 and 1.
            if (counts[code]++ == 0) order.push_back(code);
            ++seen[code];
        }
        EXPECT_EQ(victory->prop, order);
        ASSERT_EQ(rows().size(), order.size());
        for (std::size_t a = 0; a < order.size(); ++a) {
            engine::GameObject* row = rows()[a];
            // Rows lie 8 units apart downwards, the third at -16, while their order numbers start
            // at 1 because the wait before growing is counted from them.
            EXPECT_EQ(row->transform()->localPosition(), (engine::Vector3{0, -8.0f * a, 0}));
            EXPECT_EQ(row->getComponent<battle_prop_get>()->order, static_cast<int>(a) + 1);
            if (order[a] == "prop_12") {
                EXPECT_EQ(icon(row), "prop/prop_12");
                EXPECT_EQ(label(row), "種子包X" + std::to_string(counts["prop_12"]));
            }
        }
        EXPECT_EQ(stockOf(kEnergy), counts["prop_3"]);
        EXPECT_EQ(stockOf(kSeedPack), counts["prop_12"]);
        EXPECT_EQ(button->get_prop_i, static_cast<int>(order.size()));
    }
    EXPECT_EQ(seen.size(), 3u) << "the seeded draws reach every prize";
}

TEST_F(BattleEndTest, WithoutPrizeCandidatesThereIsNoRowButTheLeaveButtonStillShows) {
    pool({});
    victory->finish_prop_get();
    EXPECT_TRUE(victory->prop_.empty());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(link.count("Data") + link.count("Tool"), 0);
    eng.step(1);
    EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    // There is no row to wait for, so the button must be at full size two frames after pos_set().
    flag->pos_set();
    eng.step(2);
    EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{2, 2, 1}));
}

TEST_F(BattleEndTest, RowsGrowHalfASecondApartAndTheLeaveButtonFollowsTheLast) {
    auto prefab = engine::Resources::load<engine::Prefab>("obj/battle_get");
    std::vector<engine::GameObject*> made;
    for (int a = 1; a <= 4; ++a) {
        engine::GameObject* row = engine::instantiate(*prefab);
        row->getComponent<battle_prop_get>()->order = a;
        made.push_back(row);
    }
    button->get_prop_i = 4;
    eng.step(3);
    for (engine::GameObject* row : made) EXPECT_EQ(row->transform()->localScale().x, 0);
    EXPECT_EQ(button->transform()->localScale().x, 0);
    flag->pos_set();
    // 0.1 s frames: a row grows from the first frame after its wait.
    std::vector<double> began(4, -1);
    double shown = -1;
    for (int frame = 1; frame <= 60; ++frame) {
        eng.step(1, 0.1);
        for (std::size_t a = 0; a < 4; ++a)
            if (began[a] < 0 && made[a]->transform()->localScale().x > 0) began[a] = frame * 0.1;
        if (shown < 0 && button->transform()->localScale().x > 0) shown = frame * 0.1;
    }
    // Row n waits n half seconds and is seen one 0.1 s frame later, so row 3 is expected at 1.6 s;
    // the tolerance of 0.11 allows a slip of one frame.
    for (std::size_t a = 0; a < 4; ++a) EXPECT_NEAR(began[a], 0.5 * (a + 1) + 0.1, 0.11) << "row " << a + 1;
    EXPECT_NEAR(shown, 2.8, 0.11);
    EXPECT_EQ(made[3]->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(button->getComponent<button_ani_public>()->o_size, (engine::Vector3{2, 2, 1}));
}

TEST_F(BattleEndTest, TheLossPanelCountsTheFruitThePestTook) {
    eng.step(1);
    // The field has started in the frame above before the count is written; the panel then needs a
    // frame of its own to put the 3 into its text.
    field->drop_time = 3;
    auto prefab = engine::Resources::load<engine::Prefab>("ui/Fail_UI");
    engine::GameObject* panel = engine::instantiate(*prefab);
    eng.step(1);
    auto* loss = panel->getComponentInChildren<battle_fail_manager>(true);
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->fruitCount->text, "水果損失 -3");
}

}  // namespace
}  // namespace battletest
