// Levels and stars where the game shows them: the farm's status bar with the player's level
// and the target of the experience sparkles, the hub's creature-level reward, the stage's
// level, stars and health mark, and the first status panel's level badge.
#include <gtest/gtest.h>

#include "CreatureSceneFixture.h"
#include "creature/StarPos.h"
#include "creature/UpstarExeJudge.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"

namespace creaturetest {
namespace {

// Checks level displays in loaded scenes and opened panels, with experience written straight into
// the member and mascot records. Each test writes its starting values and calls storePlayer()
// before load(); later changes go into the live record and show after a few frames. The creature's
// shown level is counted from 1, while its stars and rewards use the count from 0, so one amount
// of experience can stand for two different levels.
class LevelsScene : public CreatureSceneTest {
protected:
    static std::string text(const char* path) {
        engine::GameObject* object = engine::GameObject::find(path);
        // A wrong path is reported by name and gives an empty text, so the test goes on to its
        // other checks.
        EXPECT_NE(object, nullptr) << path;
        return object ? object->getComponent<engine::Text>()->text : std::string();
    }
    engine::GameObject* open(const char* resource) {
        auto prefab = engine::Resources::load<engine::Prefab>(resource);
        EXPECT_TRUE(prefab) << resource;
        return engine::instantiate(*prefab, engine::GameObject::find("main_canvas")->transform());
    }
};

TEST_F(LevelsScene, TheStatusBarShowsThePlayersLevelAndTheSparklesFlyToIt) {
    HubContext::member().mbr_exe = 435 + 87;  // level 6, 87 of 174
    storePlayer();
    load();
    EXPECT_EQ(text("UI_Status/player_level/Lv"), "6");
    EXPECT_EQ(text("UI_Status/player_level/Exe%"), "50%");
    engine::GameObject* target = engine::GameObject::find("exe_target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->transform()->position(), engine::GameObject::find("Exe%")->transform()->position());

    // Changed with the scene running: the bar must follow the member's record within one frame.
    // 1305 is exactly where level 11 begins, hence 0 %.
    HubContext::member().mbr_exe = 1305;
    play(1);
    EXPECT_EQ(text("UI_Status/player_level/Lv"), "11");
    EXPECT_EQ(text("UI_Status/player_level/Exe%"), "0%");
}

TEST_F(LevelsScene, TheHubsRewardChainPaysAsTheCreatureGrows) {
    earth_sql::pubMemberMascot.front().mm_exe = 1780;  // level 10 counted from 0
    storePlayer();
    load();
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    auto judges = hub->getComponents<UpstarExeJudge>();
    ASSERT_EQ(judges.size(), 1u);
    EXPECT_EQ(judges.front()->nextLv, 10) << "a creature standing on 10 is paid for passing it";
    const int before = HubContext::member().mbr_exe;
    // Level 10 costs 533, so this is the start of 11, and the reward for 10 falls due now that the
    // creature has gone past it.
    earth_sql::pubMemberMascot.front().mm_exe = 1780 + 533;
    play(3);
    EXPECT_EQ(HubContext::member().mbr_exe, before + 10);
    // Fetched again, because the judge that paid makes way for one waiting for the next multiple.
    judges = hub->getComponents<UpstarExeJudge>();
    ASSERT_EQ(judges.size(), 1u);
    EXPECT_EQ(judges.front()->nextLv, 20);
}

TEST_F(LevelsScene, TheStageShowsLevelStarsAndTheHealthMark) {
    earth_sql::pubMemberMascot.front().mm_exe = 1602 + 5330 + 711 * 2 + 178;  // 22 from 1, 21 from 0
    Decimal::parse("64", earth_sql::pubMemberMascot.front().mm_hp);
    storePlayer();
    load();
    engine::GameObject* stage = open("ui/find_nubuV2");
    ASSERT_NE(stage, nullptr);
    play(2);
    EXPECT_EQ(text("find_nubuV2(Clone)/nuru_level/lv"), "22");
    EXPECT_EQ(text("find_nubuV2(Clone)/nuru_level/exe"), "25%");  // 178 of 711
    auto* stars = stage->transform()->find("nuru_stars")->gameObject()->getComponent<StarPos>();
    // starLv is the number of full tens in the level. With two stars the group of two shows and
    // the group of one is hidden, so groups replace each other and do not add up.
    EXPECT_EQ(stars->starLv, 2);
    EXPECT_TRUE(stage->transform()->find("nuru_stars/two")->gameObject()->activeSelf());
    EXPECT_FALSE(stage->transform()->find("nuru_stars/one")->gameObject()->activeSelf());
    // The kind's base plus the first two stars.
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_mp, earth_sql_creature::GetSysMascot()->sm_mp + 4);

    // The status tab's health mark shows while health is not full.
    auto* mark =
        stage->transform()->find("interface_Club/Nuru_Info/HpTip")->gameObject()->getComponent<engine::Image>();
    // The tab is switched on first so that the component behind the mark gets its frames.
    stage->transform()->find("interface_Club/Nuru_Info")->gameObject()->setActive(true);
    play(2);
    EXPECT_TRUE(mark->enabled());
    earth_sql::pubMemberMascot.front().mm_hp = Decimal::fromInt(100);
    play(2);
    EXPECT_FALSE(mark->enabled());

    // The third star: the message opens over the stage.
    earth_sql::pubMemberMascot.front().mm_exe = 1780 + 5330 + 7110 + 10;  // 30 from 0
    play(2);
    EXPECT_EQ(text("find_nubuV2(Clone)/nuru_level/lv"), "30");
    EXPECT_TRUE(stage->transform()->find("nuru_stars/three")->gameObject()->activeSelf());
    ASSERT_NE(engine::GameObject::find("LvUpMessage(Clone)"), nullptr);
    EXPECT_EQ(text("LvUpMessage(Clone)/frame/text"), "您的努嚕獲得了一顆銅星\n牠的魔力與體質也會隨著增加呦");
}

TEST_F(LevelsScene, TheFirstStatusPanelCarriesTheLevelBadge) {
    earth_sql::pubMemberMascot.front().mm_exe = 1602 + 266;  // level 10 from 1, 266 of 533
    storePlayer();
    load();
    engine::GameObject* panel = open("ui/UI_elf");
    ASSERT_NE(panel, nullptr);
    // The badge counts from 1: nine levels of 178 make 1602. 266 of 533 is 49.9 %, rounded to 50
    // in the text, while the bar keeps the exact fraction.
    EXPECT_EQ(text("UI_elf(Clone)/UI_elf_exe/LV"), "10級");
    EXPECT_EQ(text("UI_elf(Clone)/UI_elf_exe/ExePercent"), "50%");
    EXPECT_NEAR(panel->transform()->find("UI_elf_exe/ExeImg")->gameObject()->getComponent<engine::Image>()->fillAmount,
                266.0f / 533.0f, 1e-6);
}

}  // namespace
}  // namespace creaturetest
