/*
 * Checks how the village loads a member's records: the resource counters, the placed house and the
 * furniture. Each test sets the member, enters the scene and, where records matter, feeds server
 * answers in by hand, then compares what is shown, what the static GetPlayerData fields hold and
 * what was sent back as writes. An empty list of items or furniture leads to defaults being
 * written, whereas a failed or unusable answer must write nothing. The village handler stays
 * subscribed until its records are in memory or the scene is left.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "model/Es2_savelist.h"
#include "social/NuTripe_GetPlayerData.h"
#include "tests/social/SocialFixture.h"

namespace {

using namespace socialtest;
using NuTripe::GetPlayerData;

constexpr const char* kMember = "aaaaaaaa-0000-0000-0000-000000001001";

class VillageDataTest : public SocialTest {
protected:
    // The member id is static and is set before the village loads, since the written defaults
    // carry it.
    VillageDataTest() { earth_sql::mbr_gu_id = kMember; }

    void enterVillage() {
        ASSERT_TRUE(engine.scenes().loadNow("NuTribe"))
            << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
        engine.step(1);
    }
    std::vector<std::string> counters() {
        std::vector<std::string> out;
        for (const char* name : {"Grass", "Wood", "Rock", "Copper", "Iron"})
            out.push_back(textAt(*engine::GameObject::find("Canvas/Up_Image"), name));
        return out;
    }
    std::vector<std::string> housesShown() { return childNames(engine::GameObject::find("YourHomePos")); }
    // The amounts are taken in the order of the bar, the same one counters() returns, so 1 to 5 in
    // here reads 1 to 5 there.
    static std::string itemText(int grass, int wood, int rock, int copper, int iron, const char* house) {
        Member_Item i;
        i.mbr_gu_id = guidOf(kMember);
        Guid::parse("bbbbbbbb-0000-0000-0000-000000000001", i.gu_id);
        i.mi_grass = grass;
        i.mi_wood = wood;
        i.mi_rock = rock;
        i.mi_copper = copper;
        i.mi_iron = iron;
        i.mi_house = house;
        return JsonWriter::write(i);
    }
    static std::vector<std::string> pieces(int n) {
        std::vector<std::string> out;
        for (int k = 0; k < n; ++k) {
            Member_House_Item p;
            p.mhi_code = "StoneChair";
            // The index goes into x, which gives 0,0,0 then 1,0,0 and so on, so no two rows are
            // alike.
            p.mhi_pos = std::to_string(k) + ",0,0";
            out.push_back(JsonWriter::write(p));
        }
        return out;
    }
};

TEST_F(VillageDataTest, ANewPlayersFirstVisitWritesTheDefaultsOnceAndThenLetsTheHandlerGo) {
    enterVillage();
    // Taken with the handler already subscribed, so that one less at the end means this handler
    // has gone.
    const std::size_t subscribers = link->QelEventCallBack.count();
    receive(E::GetMemberItem, std::vector<std::string>{});
    receive(E::GetMemberHouseSkin, std::vector<std::string>{});
    receive(E::GetMemberHouseItem, std::vector<std::string>{});

    const auto items = rowsOf<Member_Item>(E::WriteMemberItem);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].mi_house, "House_LV1");
    EXPECT_EQ(items[0].mbr_gu_id, guidOf(kMember));
    // A new row goes out with an empty id of its own, while the member's id is filled in.
    EXPECT_TRUE(items[0].gu_id.isEmpty());
    EXPECT_EQ(items[0].mi_grass + items[0].mi_wood + items[0].mi_iron + items[0].mi_copper + items[0].mi_rock, 0);
    const auto furniture = rowsOf<Member_House_Item>(E::WriteMemberHouseItem);
    // Compared as text, so the count, order and exact digits of the default positions all matter.
    const std::vector<std::pair<std::string, std::string>> expected = {{"StoneChair", "-4.17000008, -2.0999999, 0"},
                                                                       {"StoneChair", "4.21000004, -2.4000001, 0"},
                                                                       {"StoneChair", "-0.100000001, 1.66999936, 0"},
                                                                       {"StoneTable", "0, -2.3499999, 0"}};
    ASSERT_EQ(furniture.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(furniture[i].mhi_code, expected[i].first);
        EXPECT_EQ(furniture[i].mhi_pos, expected[i].second);
        EXPECT_EQ(furniture[i].mbr_gu_id, guidOf(kMember));
    }
    // No skins is a valid answer too: the field holds an empty list, which differs from having no
    // value.
    ASSERT_TRUE(GetPlayerData::M_HouseSkin.has_value());
    EXPECT_TRUE(GetPlayerData::M_HouseSkin->empty());
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(housesShown(), (std::vector<std::string>{"House_LV1(Clone)"}));

    // All three are in memory: the handler is gone, so a later answer shows nothing and writes
    // nothing (the link still keeps the record).
    EXPECT_EQ(link->QelEventCallBack.count(), subscribers - 1);
    receive(E::GetMemberItem, std::vector<std::string>{itemText(9, 9, 9, 9, 9, "House_LV1")});
    engine.step(1);
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(GetPlayerData::M_Item->mi_grass, 9);
    EXPECT_EQ(plugin->count(E::WriteMemberItem), 1);
    EXPECT_EQ(plugin->count(E::WriteMemberHouseItem), 1);
}

TEST_F(VillageDataTest, TheServersRecordsAreShownAndNothingIsWritten) {
    enterVillage();
    receive(E::GetMemberItem, std::vector<std::string>{itemText(1, 2, 3, 4, 5, "House_LV2")});
    receive(E::GetMemberHouseSkin, std::vector<std::string>{"{\"mh_skin\":\"House_LV2\"}"});
    receive(E::GetMemberHouseItem, pieces(3));
    engine.step(1);
    // Counters in the bar's order: grass, wood, rock, copper, iron.
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(housesShown(), (std::vector<std::string>{"House_LV2(Clone)"}));
    EXPECT_EQ(GetPlayerData::M_HouseSkin->size(), 1u);
    EXPECT_EQ(GetPlayerData::M_House_Items->size(), 3u);
    // The condition is never met, so pump does not stop early and a late write has time to show up
    // before the counts are read.
    pump([] { return false; }, 20);
    EXPECT_EQ(plugin->count(E::WriteMemberItem), 0);
    EXPECT_EQ(plugin->count(E::WriteMemberHouseItem), 0);

    // A later visit shows them at once from memory, before any answer.
    engine.scenes().loadNow("Test");
    engine.step(1);
    enterVillage();
    // No answer has been fed in since entering again, so these values come from the records kept
    // in the static fields.
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(housesShown(), (std::vector<std::string>{"House_LV2(Clone)"}));
}

TEST_F(VillageDataTest, FailedFetchesWriteNothingAndAHouseWithoutTemplateIsNotPlaced) {
    enterVillage();
    const std::size_t subscribers = link->QelEventCallBack.count();
    // monostate is an answer with no data, reported as Fail. The furniture row has none of the
    // expected fields and is not taken either, so both fields stay without a value and no defaults
    // are written.
    receive(E::GetMemberItem, std::monostate{});
    receive(E::GetMemberHouseItem, std::vector<std::string>{"{\"nonsense\":1}"});
    EXPECT_TRUE(reported(E::GetMemberItem, S::Fail));
    EXPECT_FALSE(GetPlayerData::M_Item.has_value());
    EXPECT_FALSE(GetPlayerData::M_House_Items.has_value());
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_TRUE(housesShown().empty());
    EXPECT_EQ(link->QelEventCallBack.count(), subscribers) << "still waiting for the records";
    // A record naming a house the scene has no template for shows its counters only.
    receive(E::GetMemberItem, std::vector<std::string>{itemText(7, 0, 0, 0, 0, "House_LV9")});
    engine.step(1);
    EXPECT_EQ(counters()[0], "7");
    EXPECT_TRUE(housesShown().empty());
    pump([] { return false; }, 20);
    EXPECT_EQ(plugin->count(E::WriteMemberItem), 0);
    EXPECT_EQ(plugin->count(E::WriteMemberHouseItem), 0);
}

TEST_F(VillageDataTest, LeavingBeforeTheAnswersRemovesTheHandler) {
    ASSERT_TRUE(engine.scenes().loadNow("Test"));
    engine.step(1);
    // The baseline is taken in another scene, where the village handler is absent; coming back to
    // exactly this count shows that leaving removed what entering had added.
    const std::size_t outside = link->QelEventCallBack.count();
    enterVillage();
    ASSERT_GT(link->QelEventCallBack.count(), outside);
    ASSERT_TRUE(engine.scenes().loadNow("Test"));
    engine.step(1);
    EXPECT_EQ(link->QelEventCallBack.count(), outside);
    // Empty lists are the answers that would make a live handler write the defaults, so zero
    // writes here show that none is listening.
    receive(E::GetMemberItem, std::vector<std::string>{});
    receive(E::GetMemberHouseItem, std::vector<std::string>{});
    pump([] { return false; }, 20);
    EXPECT_EQ(plugin->count(E::WriteMemberItem), 0);
    EXPECT_EQ(plugin->count(E::WriteMemberHouseItem), 0);
}

TEST_F(VillageDataTest, TheStoredSoundSwitchesSilenceTheVillage) {
    Es2_savelist record;
    record.sound_effect = false;
    record.music = false;
    // Saved before entering, so that the village finds the switches already off when it loads.
    ASSERT_TRUE(record.save(platform::Services::current().saveStore));
    enterVillage();
    auto* effect = engine::GameObject::find("audio_club/door_sound")->getComponent<engine::AudioSource>();
    auto* music = engine::Camera::main()->gameObject()->getComponent<engine::AudioSource>();
    EXPECT_FALSE(effect->enabled());
    EXPECT_FALSE(music->enabled());
}

}  // namespace
