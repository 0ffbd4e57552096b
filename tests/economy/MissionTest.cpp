// The gift mission panel over its prefab: a page per gift with its fruit lines and its gold
// line, the paging limits of swipes and arrows, the close, and the tick box that keeps the
// panel from showing again.
#include <string>
#include <vector>

#include "economy/Mission_Ver001.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Sys_Gift.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/go_die_in_3ss.h"

namespace {

using economytest::EconomyTest;
using rulestest::seedRow;

Sys_Gift gift(int cost, const std::vector<std::pair<std::string, int>>& lines) {
    Sys_Gift g;
    g.SysGiftMain.sgm_cost = cost;
    for (const auto& [code, count] : lines) {
        Sys_Gift_Sub sub;
        sub.sgs_small_code = code;
        sub.sgs_small_count = count;
        g.SysGiftSubList.push_back(sub);
    }
    return g;
}

class MissionTest : public EconomyTest {
protected:
    MissionTest() {
        catalogue({seedRow("11111111-0000-0000-0000-000000000001", "Seed_Watermelon", "西瓜"),
                   seedRow("11111111-0000-0000-0000-000000000002", "Seed_Tomato", "番茄")});
        earth_sql::pubSysGift = {gift(30, {{"Small_Watermelon", 1500}, {"", 3}, {"Small_Durian", 0}}),
                                 gift(12, {{"Small_Tomato", 20}}), gift(5, {})};
    }
    Mission_Ver001* openPanel() {
        engine::GameObject* g = earth_sql::InsUI("ui/Mission_Ver001", true);
        frames(1);
        return g ? g->getComponent<Mission_Ver001>() : nullptr;
    }
    struct Line {
        std::string name, count;
        float y;
    };
    static std::vector<Line> lines(Mission_Ver001* m, int page) {
        std::vector<Line> out;
        engine::Transform* p = m->GiftPos->transform()->find("Mission" + std::to_string(page));
        for (int i = 0; p && i < p->childCount(); ++i) {
            engine::Transform* l = p->child(i);
            out.push_back({l->find("ChName")->gameObject()->getComponent<engine::Text>()->text,
                           l->find("needcount")->gameObject()->getComponent<engine::Text>()->text,
                           l->localPosition().y});
        }
        return out;
    }
    void swipe(Mission_Ver001* m, float dx) {
        m->GetTouchDown();
        engine::Vector3 p = m->GiftPos->transform()->localPosition();
        p.x += dx;
        m->GiftPos->transform()->setLocalPosition(p);
        m->GetTouchUp();
    }
};

TEST_F(MissionTest, EachGiftHasAPageOfFruitToCollectAndItsGold) {
    Mission_Ver001* m = openPanel();
    ASSERT_TRUE(m);
    EXPECT_EQ(Mission_Ver001::Object.get(), m->gameObject());
    for (int i = 0; i < 3; ++i) {
        engine::Transform* page = m->GiftPos->transform()->find("Mission" + std::to_string(i));
        ASSERT_TRUE(page) << i;
        EXPECT_FLOAT_EQ(page->localPosition().x, m->Spacing * static_cast<float>(i));
    }
    const auto first = lines(m, 0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].name, "努西瓜");
    EXPECT_EQ(first[0].count, "收集1,500");
    EXPECT_FLOAT_EQ(first[0].y, 109);
    // The empty line still counts a place; a seed missing from the catalogue has no name.
    EXPECT_EQ(first[1].name, "努");
    EXPECT_EQ(first[1].count, "收集0");
    EXPECT_FLOAT_EQ(first[1].y, 109 - 80);
    EXPECT_EQ(first[2].name, "金幣");
    EXPECT_EQ(first[2].count, "需要30");
    EXPECT_FLOAT_EQ(first[2].y, 109 - 120);
    EXPECT_EQ(lines(m, 1)[0].name, "努番茄");
    // A gift without fruit: its gold line stands in the first line's place.
    ASSERT_EQ(lines(m, 2).size(), 1u);
    EXPECT_FLOAT_EQ(lines(m, 2)[0].y, 109);
}

TEST_F(MissionTest, PagesTurnWithinTheFirstAndTheLast) {
    Mission_Ver001* m = openPanel();
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->min_x, -2 * m->Spacing);
    swipe(m, -100);  // not far enough
    EXPECT_FLOAT_EQ(m->Target_X, 0);
    swipe(m, 101);  // before the first page
    EXPECT_FLOAT_EQ(m->Target_X, 0);
    swipe(m, -101);
    EXPECT_FLOAT_EQ(m->Target_X, -m->Spacing);
    m->GetTouchBut(1);
    m->GetTouchBut(1);
    EXPECT_FLOAT_EQ(m->Target_X, m->min_x);
    m->GetTouchBut(7);
    EXPECT_FLOAT_EQ(m->Target_X, m->min_x);
    frames(60);
    EXPECT_NEAR(m->GiftPos->transform()->localPosition().x, m->min_x, 0.5);
    m->GetTouchBut(0);
    frames(60);
    EXPECT_NEAR(m->GiftPos->transform()->localPosition().x, -m->Spacing, 0.5);
    // Dragged past the first page it springs back to it.
    swipe(m, 2 * m->Spacing);
    frames(60);
    EXPECT_NEAR(m->GiftPos->transform()->localPosition().x, 0, 0.5);
}

TEST_F(MissionTest, TheTickBoxKeepsThePanelAwayAndTheButtonClosesIt) {
    Mission_Ver001* m = openPanel();
    ASSERT_TRUE(m);
    m->toggle->setIsOn(true);
    EXPECT_TRUE(earth_sql::LoadLoacalInfo().NotShowMission);
    m->GetTouchBut(1);
    m->IkonwBut();
    EXPECT_FALSE(Mission_Ver001::Object);
    EXPECT_FLOAT_EQ(m->Target_X, 0);
    EXPECT_TRUE(m->gameObject()->getComponent<go_die_in_3ss>());
    engine::Ref<engine::GameObject> panel(m->gameObject());
    frames(60 * 2);
    EXPECT_FALSE(panel);
    // A later panel's box starts unticked; ticking and unticking it lets the panel show again.
    m = openPanel();
    ASSERT_TRUE(m);
    m->toggle->setIsOn(true);
    m->toggle->setIsOn(false);
    EXPECT_FALSE(earth_sql::LoadLoacalInfo().NotShowMission);
}

}  // namespace
