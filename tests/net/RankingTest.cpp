// The profile card's ranking pages, drawn by the link from the ranking answers with the game's
// own row and title resources.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/JsonWriter.h"
#include "model/Web_Rank.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "tests/net/FakeGameServer.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"

namespace {

using E = Enum_QelEvent;

// The values follow from n in opposite directions: level and coins fall as n grows, while the
// fruit count rises. Member 1 therefore leads by level (49) and coins (8999), but comes last by
// harvest. The id is 1000 + n, so n = 3 is "1003".
RankInfo member(int n, int type = 0) {
    RankInfo r;
    r.Member_Name = "玩家" + std::to_string(n);
    r.Member_AuthID = std::to_string(1000 + n);
    r.Member_Type = type;
    r.Member_Level = 50 - n;
    r.Member_FarmCoin = 9000 - n;
    r.Seed_Code = "Seed_Guava";
    r.Seed_Name = "芭樂";
    r.Seed_Count = n;
    return r;
}

// Uses its own set-up in place of LinkTest because the pages are built from the game's real row
// and title resources, which the engine loads from the asset folder here.
class Ranking : public ::testing::Test {
protected:
    Ranking() {
        // Done first, so that the text and image components are known to the engine before a page
        // is built from resources.
        engine::registerInterfaceComponents(engine.registry());
        platform::Settings settings;
        settings.set("data_dir", (temp.path() / "data").string());
        platform::Services::install(std::make_unique<platform::Services>(settings));
        // The hub's state is static and outlives a single test, so it is cleared before the link
        // is created and again at the end.
        earth_sql::reset();
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // Makes member(3) the player, which decides the row that gets the "IsMe" mark.
        link->CurrentMemberData.mbr_id = "1003";
        engine::GameObject* card = engine::GameObject::createRect("PlayerInfo(Clone)");
        listPos = engine::GameObject::createRect("ListPos", card->transform());
        // Three placeholders, one per page. A page that is drawn takes the place of its own mark,
        // so the marks left over show which pages are still awaited.
        for (const char* mark : {"Load1", "Load2", "Load3"}) engine::GameObject::createRect(mark, listPos->transform());
    }
    ~Ranking() override {
        // The link is destroyed before the hub state and the services are reset, so it never runs
        // without them.
        engine.destroyImmediate(link->gameObject());
        earth_sql::reset();
        platform::Services::reset();
    }

    // Wraps the rows as a server answer and passes it straight to the link's handler, with no host
    // involved. `result` is the envelope's status, by which a test can have the answer refused.
    void answer(Enum_RankItem item, const std::vector<RankInfo>& rows, const std::string& result = "ok") {
        Web_Rank rank;
        rank.Rank_Item = item;
        rank.Rank_List = rows;
        link->onEvent(static_cast<std::uint8_t>(E::GetWebRank), linktest::envelope({JsonWriter::write(rank)}, result),
                      platform::kPluginActor);
        engine.step(1, 1.0 / 60);  // the replaced loading marks go at the end of the frame
    }
    // Collects pages by object name and skips the loading marks. The result follows child order,
    // so the page drawn first comes first.
    std::vector<engine::GameObject*> pages() const {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < listPos->transform()->childCount(); ++i) {
            engine::GameObject* page = listPos->transform()->child(i)->gameObject();
            if (page->name() == "RankListCoin") out.push_back(page);
        }
        return out;
    }
    // The named child has to exist and carry a Text component; nothing is checked on the way.
    static std::string text(engine::GameObject* object, const char* child) {
        return object->transform()->find(child)->gameObject()->getComponent<engine::Text>()->text;
    }
    static engine::Image* image(engine::GameObject* object, const char* child) {
        return object->transform()->find(child)->gameObject()->getComponent<engine::Image>();
    }
    // Looks below ListPos only, so an object of the same name elsewhere does not count.
    bool has(const char* name) const { return listPos->transform()->find(name) != nullptr; }

    TempFolder temp;
    engine::Engine engine{testsupport::manualOptions(1, engine::DateTime::fromParts(2024, 3, 1, 8, 30, 15),
                                                     NURUFARM_SOURCE_DIR "/assets")};
    QelPhoton_Manager* link = nullptr;
    engine::GameObject* listPos = nullptr;
};

TEST_F(Ranking, ALevelPageShowsTenRowsWithoutTestAccountsAndMarksThePlayer) {
    std::vector<RankInfo> rows;
    // Twelve rows go in. Number 2 has type 2 and is skipped, which leaves eleven, and the limit of
    // ten cuts off number 12. The page shows 1 and then 3 to 11.
    for (int n = 1; n <= 12; ++n) rows.push_back(member(n, n == 2 ? 2 : 0));
    answer(Enum_RankItem::Rank_MemberLevel, rows);
    ASSERT_EQ(pages().size(), 1u);
    engine::GameObject* page = pages()[0];
    // The three pages lie side by side 340 apart: harvest at 0, coins at 340 and level at 680.
    EXPECT_EQ(page->transform()->localPosition().x, 680);
    EXPECT_FALSE(has("Load3"));
    EXPECT_TRUE(has("Load1") && has("Load2"));

    // Ten rows from "ui/SubPlayerInfo", then the title.
    ASSERT_EQ(page->transform()->childCount(), 11);
    // The other rows are measured from the first one, so their spacing is checked apart from the
    // absolute start, which has its own check after the loop.
    const float top = page->transform()->child(0)->localPosition().y;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* row = page->transform()->child(i)->gameObject();
        // Row 0 shows member 1, row 1 shows member 3 and row 9 shows member 11. The rank is still
        // counted without a gap, so member 3 is ranked second.
        const int n = i < 1 ? 1 : i + 2;  // the test account (2) is skipped
        EXPECT_EQ(row->name(), "SubPlayerInfo(Clone)");
        EXPECT_EQ(text(row, "Rank"), std::to_string(i + 1));
        EXPECT_EQ(text(row, "Name"), "玩家" + std::to_string(n));
        EXPECT_EQ(text(row, "Count"), "等級：" + std::to_string(50 - n));
        // Rows go downwards, so y shrinks: row 9 lies 9 * 25.5 = 229.5 below the first.
        EXPECT_NEAR(top - row->transform()->localPosition().y, i * 25.5f, 1e-3) << i;
        // The mark is expected on member 3 alone, since its id 1003 equals the player's.
        EXPECT_EQ(image(row, "IsMe")->enabled(), n == 3) << n;
    }
    EXPECT_NEAR(top, -45.29953f, 1e-4);
    engine::GameObject* title = page->transform()->child(10)->gameObject();
    EXPECT_EQ(title->name(), "PlayerListTitle(Clone)");
    EXPECT_EQ(text(title, "Title"), "玩家等級最高前10名");
}

TEST_F(Ranking, EachItemDrawsItsOwnPage) {
    // The coin page takes the place of "Load2" and the harvest page that of "Load1". No level
    // answer is sent, so "Load3" has to stay.
    answer(Enum_RankItem::Rank_FarmCoin, {member(1), member(2)});
    answer(Enum_RankItem::Rank_MemberHarvest, {member(4), member(9), member(6)});
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_FALSE(has("Load1") || has("Load2"));
    EXPECT_TRUE(has("Load3"));

    engine::GameObject* coins = pages()[0];
    EXPECT_EQ(coins->transform()->localPosition().x, 340);
    // The second row is member 2, with 9000 - 2 = 8998 coins.
    EXPECT_EQ(text(coins->transform()->child(1)->gameObject(), "Count"), "豆幣：8998");
    // Coin rows are set 29.5 apart, wider than the 25.5 of the level page.
    EXPECT_NEAR(coins->transform()->child(0)->localPosition().y - coins->transform()->child(1)->localPosition().y,
                29.5f, 1e-3);
    EXPECT_EQ(text(coins->transform()->child(2)->gameObject(), "Title"), "豆幣最多玩家前10名");

    // The harvest page sorts by fruit count and shows the fruit.
    engine::GameObject* harvest = pages()[1];
    EXPECT_EQ(harvest->transform()->localPosition().x, 0);
    // Three fruit rows and the title, which is again the last child.
    ASSERT_EQ(harvest->transform()->childCount(), 4);
    std::vector<std::string> counts;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* row = harvest->transform()->child(i)->gameObject();
        EXPECT_EQ(row->name(), "SubPlayerInfo_Fruit(Clone)");
        counts.push_back(text(row, "Count"));
        // The picture's path ends in the record's Seed_Code, while the text beside it uses
        // Seed_Name.
        EXPECT_EQ(image(row, "Img")->sprite->path, "fruit_false/Seed_Guava");
    }
    // The answer listed 4, 9, 6, so the link has to sort by count itself instead of keeping the
    // order received.
    EXPECT_EQ(counts, (std::vector<std::string>{"芭樂：9", "芭樂：6", "芭樂：4"}));
    EXPECT_EQ(text(harvest->transform()->child(3)->gameObject(), "Title"), "水果收成最多前10名");
}

TEST_F(Ranking, RefusedAnswersAndAMissingCardDrawNothing) {
    answer(Enum_RankItem::Rank_FarmCoin, {member(1)}, "error");
    EXPECT_TRUE(pages().empty());
    // "Load2" is the mark a coin page would have replaced, so its presence shows that the refused
    // answer changed nothing.
    EXPECT_TRUE(has("Load2"));

    // Removes the whole card together with ListPos. `listPos` must not be used after this, so the
    // check below searches the engine by name instead of calling pages().
    engine.destroyImmediate(listPos->transform()->parent()->gameObject());
    answer(Enum_RankItem::Rank_FarmCoin, {member(1)});
    EXPECT_EQ(engine::GameObject::find("RankListCoin"), nullptr);
}

}  // namespace
