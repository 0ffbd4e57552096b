// The runner against the local game server: entered from the farm with no materials record in
// memory, it fetches the server's totals, and a run's loot is added to them and written back,
// so the server keeps the earlier materials and the run's.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "minigames/RunRun3_UI_Update.h"
#include "model/Member_Item.h"
#include "social/NuTripe_GetPlayerData.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;
using NuTripe::GetPlayerData;

class RunnerRoundTrip : public farmtest::RoundTripTest {};

TEST_F(RunnerRoundTrip, ARunsLootIsAddedToTheTotalsTheServerKeeps) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    Member_Item earlier;
    Guid::parse(earth_sql::mbr_gu_id, earlier.mbr_gu_id);
    earlier.mi_house = GetPlayerData::kStarterHouse;
    earlier.mi_wood = 7;
    earlier.mi_rock = 1;
    reports.clear();
    link->WriteMemberItem({earlier});
    waitForUploads({E::WriteMemberItem});
    ASSERT_FALSE(HasFatalFailure());
    GetPlayerData::M_Item.reset();

    loadScene("3RunRun");
    auto* hud = engine::GameObject::find("Canvas")->getComponent<RunRun3::UI_Update>();
    auto* counter = engine::GameObject::find("PlayCountCheck")->getComponent<PlayCountCheck>();
    auto* player = engine::GameObject::find("Player")->getComponent<RunRun3::PlayerControl>();
    ASSERT_TRUE(hud && counter && player);
    ASSERT_TRUE(pump([&] { return GetPlayerData::M_Item.has_value() && counter->NowCount == 3; }));
    EXPECT_EQ(GetPlayerData::M_Item->mi_wood, 7);
    EXPECT_EQ(hud->GetNoRuningsUI[1].m_text->text, "7");

    reports.clear();
    hud->ClickPlay();
    ASSERT_TRUE(hud->running());
    eng.step(120);
    hud->ItemSave.Grass->text = "3";
    hud->ItemSave.Rock->text = "2";
    for (int i = 0; i < 20 && !player->Dead; ++i) {
        player->GetAtk(1);
        eng.step(36);
    }
    ASSERT_TRUE(player->Dead);
    for (int i = 0; i < 20 * 60 && hud->running(); ++i) eng.step();
    ASSERT_FALSE(hud->running());
    waitForUploads({E::WriteMemberItem});
    ASSERT_FALSE(HasFatalFailure());

    // What the server now holds, asked for again.
    GetPlayerData::M_Item.reset();
    reports.clear();
    link->GetMemberitem();
    ASSERT_TRUE(pump([&] { return reported(E::GetMemberItem, S::Success) || reported(E::GetMemberItem, S::Fail); }));
    ASSERT_TRUE(GetPlayerData::M_Item.has_value());
    EXPECT_EQ(GetPlayerData::M_Item->mi_grass, 3);
    EXPECT_EQ(GetPlayerData::M_Item->mi_wood, 7);
    EXPECT_EQ(GetPlayerData::M_Item->mi_rock, 3);
    EXPECT_EQ(GetPlayerData::M_Item->mi_house, GetPlayerData::kStarterHouse);
}

}  // namespace
