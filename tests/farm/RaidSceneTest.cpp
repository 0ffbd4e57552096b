// The raid check of the real farm maps: "tpe_1" loaded from its files settles a raid that came
// while the player was away and opens its report, whose buttons lead through the pages; a
// fight on another farm shows the tip, whose arrow takes the player to that farm, where the
// fight is reported.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/BattleMessage.h"
#include "farm/BattleSituation.h"
#include "farm/FarmEventCheck.h"
#include "model/Member_Farm_Event.h"
#include "net/QelPhoton_Manager.h"
#include "state/NewGuid.h"
#include "tests/farm/FarmSceneFixture.h"

namespace farmtest {
namespace {

inline const char* kOtherFarm = "aaaaaaaa-0000-0000-0000-0000000000b2";

class RaidSceneTest : public FarmSceneTest {
protected:
    Member_Farm_Event& raid(const char* farm, double minutesAgo, std::int32_t over = 0) {
        Member_Farm_Event e;
        e.gu_id = NewGuid::make();
        e.mf_gu_id = guid(farm);
        e.mfe_bug_intrusion_time = DeviceTime::addMinutes(HubContext::now(), -minutesAgo);
        e.mfe_over = over;
        e.mfe_result = over ? 1 : 0;
        earth_sql::pubmemberFarmEvent.push_back(e);
        return earth_sql::pubmemberFarmEvent.back();
    }
    static void press(const std::string& path) {
        engine::GameObject* g = engine::GameObject::find(path);
        ASSERT_NE(g, nullptr) << path;
        g->getComponent<engine::Button>()->press();
    }
};

TEST_F(RaidSceneTest, ARaidThatCameWhileAwayIsReportedWhenTheFarmOpens) {
    // The tomatoes of the middle row ripened ten minutes ago; the pest came five minutes ago.
    const Guid id = raid(kFarm, 5).gu_id;
    load();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* report = engine::GameObject::find(FarmEventCheck::kReportObject);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->getComponent<BattleMessage>()->BattleInfo.size(), 1u);
    EXPECT_EQ(report->getComponent<BattleMessage>()->BattleInfo[0].gu_id, id);
    EXPECT_NE(report->getComponent<BattleMessage>()->GetText->text.find("努嚕剛剛經歷了戰鬥！"), std::string::npos);
    EXPECT_TRUE(earth_sql::pubmemberFarmEvent.empty());

    press(std::string(FarmEventCheck::kReportObject) + "/confirm");
    eng.step(30);
    engine::GameObject* pages = engine::GameObject::find("BattleSituation(Clone)");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getComponent<BattleSituation>()->Pos->transform()->childCount(), 1);
    press("BattleSituation(Clone)/close");
    eng.step(120);
    EXPECT_EQ(engine::GameObject::find("BattleSituation(Clone)"), nullptr);
}

TEST_F(RaidSceneTest, TheTipOfAFightOnAnotherFarmTakesThePlayerThere) {
    Member_Farm other;
    other.gu_id = guid(kOtherFarm);
    other.mf_map_code = "khh_1";
    other.mf_map_name = "高雄";
    other.mf_unlock = 1;
    other.mf_update_time = HubContext::now();
    earth_sql::pubMemberFarm.push_back(other);
    const Guid id = raid(kOtherFarm, 30, FarmEventCheck::kFought).gu_id;
    // The server link of the start-up scenes, which the maps' own copies give way to.
    engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
    load();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(engine::GameObject::find(FarmEventCheck::kReportObject), nullptr);
    engine::GameObject* tip = engine::GameObject::find("BattleTip(Clone)");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform()->find("text")->gameObject()->getComponent<engine::Text>()->text,
              "努嚕在高雄保衛了水果，快去查看結果！");

    press("BattleTip(Clone)/arrow");
    for (int i = 0; i < 30 && eng.scenes().activeSceneName() != "khh_1"; ++i) eng.step(1);
    ASSERT_EQ(eng.scenes().activeSceneName(), "khh_1");
    EXPECT_EQ(earth_sql::mf_gu_id, kOtherFarm);
    eng.step(5);
    engine::GameObject* report = engine::GameObject::find(FarmEventCheck::kReportObject);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->getComponent<BattleMessage>()->BattleInfo.size(), 1u);
    EXPECT_EQ(report->getComponent<BattleMessage>()->BattleInfo[0].gu_id, id);
    EXPECT_EQ(engine::GameObject::find("BattleTip(Clone)"), nullptr) << "the fight is told once in the new scene";
}

}  // namespace
}  // namespace farmtest
