// A whole run in the scene "3RunRun": the player made from the member's avatar lands on the
// road, a granted play starts the run, the last heart lost plays the death sequence, the road is
// rebuilt, and the run end uploads the materials and tallies them.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "minigames/RunRun3_UI_Update.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "tests/shell/ShellFixture.h"

namespace {

using Status = RunRun3::PlayerControl::PlayerStatus;

class RunnerSceneTest : public shelltest::ShellFixture {
protected:
    RunnerSceneTest() {
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        link->CurrentMemberData.mbr_sys_img = "A5";
        link->QelEventCallBack.add([this](Enum_QelEvent e, Enum_EventStatus, const std::string&) {
            if (e == Enum_QelEvent::WriteMemberItem) ++itemWrites;
        });
        Member_Item m;
        m.mi_wood = 7;
        NuTripe::GetPlayerData::M_Item = m;
        PlayCountCheck::GetPlay_Count = Member_Play_Count();
    }
    void seconds(double s) { eng.step(static_cast<int>(s * 60 + 0.5)); }

    QelPhoton_Manager* link = nullptr;
    int itemWrites = 0;
};

TEST_F(RunnerSceneTest, ARunFromStartToTally) {
    loadScene("3RunRun");
    eng.step(2);
    auto* player = engine::GameObject::find("Player")->getComponent<RunRun3::PlayerControl>();
    auto* hud = engine::GameObject::find("Canvas")->getComponent<RunRun3::UI_Update>();
    auto* counter = engine::GameObject::find("PlayCountCheck")->getComponent<PlayCountCheck>();
    ASSERT_TRUE(player && hud && counter);
    EXPECT_EQ(hud->GetNoRuningsUI[1].m_text->text, "7");
    seconds(2);
    ASSERT_TRUE(player->OnGround) << "the player stands on the road";
    const engine::Vector3 start = player->transform()->position();
    counter->NowCount = 1;
    hud->ClickPlay();
    ASSERT_TRUE(hud->running());
    seconds(3);
    EXPECT_GT(player->transform()->position().x, start.x + 5);
    for (int i = 0; i < 3; ++i) {
        player->ConTrol(0);
        seconds(0.5);
        player->ConTrol(1);
        seconds(0.5);
    }
    hud->ItemSave.Copper->text = "2";
    while (!player->Dead) {
        player->GetAtk(1);
        seconds(0.6);
    }
    for (int i = 0; i < 20 * 60 && hud->running(); ++i) eng.step();
    EXPECT_FALSE(hud->running());
    EXPECT_EQ(itemWrites, 1);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_copper, 2);
    EXPECT_EQ(player->GetStatus, Status::idle);
    EXPECT_EQ(player->NowHP, 6);
    EXPECT_NEAR(player->transform()->position().x, player->o_playerPos.x, 0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
    seconds(3);
    EXPECT_EQ(hud->GetNoRuningsUI[3].m_text->text, "2");
    EXPECT_TRUE(engine::GameObject::find("Canvas/NoRunUI/Play") != nullptr);
}

}  // namespace
