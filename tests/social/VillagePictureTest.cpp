// Headless pictures of the village street with two avatars talking.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "model/Member_Item.h"
#include "net/PhotonView.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_CanvasEvent.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_PlayerUI.h"
#include "social/NuTripe_UpdateHomeUI.h"
#include "tests/farm/PictureFixture.h"

namespace {

using NuTripe::Player;

// Draws the village with the rendered pictures and lets tests place avatars without a server or a
// room.
class VillagePictureTest : public picturetest::PictureTest {
protected:
    VillagePictureTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
    // Writes the picture to the system's temporary directory, where a later run overwrites it. The
    // picture is for looking at; the checks in the tests use the scene's objects or the painter's
    // pixels.
    std::filesystem::path shot(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / ("nurufarm-" + name + ".png");
        painter->savePng(path.string());
        return path;
    }
    // Another player's avatar, named by its owner's call.
    Player* villager(int actor, const char* code, engine::Vector3 at, const std::string& name,
                     const std::string& skin = "m_skin_0") {
        auto prefab = engine::Resources::load<engine::Prefab>(std::string("PlayerBody/") + code);
        engine::GameObject* g = engine::instantiate(*prefab, at, engine::Quaternion::identity());
        // The id is built from the owner's number: actor 2 gets view 2001, actor 3 gets 3001. Each
        // owner can have one avatar here, since a second would get the same id.
        g->addComponent<PhotonView>()->assign(actor * 1000 + 1, actor);
        // Some bodies may already carry a Player, and a second one on the same object would split
        // its state.
        if (!g->getComponent<Player>()) g->addComponent<Player>();
        engine.step(1);
        Player* p = g->getComponent<Player>();
        // The last argument is the sender. It equals the view's owner, as it must: a name set by
        // anyone else is ignored.
        p->remoteCall("SetName", {name, skin}, actor);
        return p;
    }
};

TEST_F(VillagePictureTest, TheStreetWithTwoAvatarsTalking) {
    // Stops with a plain message if the pictures are absent, before the later checks fail for a
    // less obvious reason.
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    Member_Item item;
    item.mi_house = "House_LV2";
    item.mi_grass = 1250;
    item.mi_wood = 40;
    item.mi_rock = 7;
    NuTripe::GetPlayerData::M_Item = item;
    NuTripe::GetPlayerData::M_HouseSkin.emplace();
    NuTripe::GetPlayerData::M_House_Items.emplace();
    ASSERT_TRUE(engine.scenes().loadNow("NuTribe"));
    engine.step(2);
    Player* a = villager(2, "A3", {-1.28f, -2.23f, 0}, "小農");
    Player* b = villager(3, "A5", {1.6f, -2.23f, 0}, "阿乙");
    a->remoteCall("AniSet", {0.0, 0.21739}, 2);
    // The bubble's x of 1.6 is the avatar's own, which puts the speech above the speaker.
    b->remoteCall("SendText", {1.6, -0.9, 0.0, std::string("大家好！"), static_cast<double>(b->PV->ViewID)}, 3);
    engine.step(20);
    shot("village-street");
    ASSERT_TRUE(b->NURU_apPortrait.get());
    // The skin name from SetName becomes part of the texture path: m_skin_0 gives
    // Nuru_Skin/m_skin_0_45.
    EXPECT_EQ(b->NURU_apPortrait->meshTexture("Image"), "Nuru_Skin/m_skin_0_45");
    EXPECT_NE(b->transform()->find("Message(Clone)"), nullptr);
}

// Each avatar rides its creature, in its skin: hiding the creature changes the picture, and
// only within the avatar's column between its feet and its name label.
TEST_F(VillagePictureTest, EveryAvatarVisiblyRidesItsCreatureInItsSkin) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    ASSERT_TRUE(engine.scenes().loadNow("NuTribe"));
    engine.step(2);
    Player* a = villager(2, "A3", {-1.28f, -2.23f, 0}, "小農");
    // Another skin than the default, so the texture check fails if the skin argument is dropped.
    Player* b = villager(3, "A5", {1.6f, -2.23f, 0}, "阿乙", "m_skin_1");
    engine.step(20);
    ASSERT_TRUE(b->NURU_apPortrait.get());
    EXPECT_EQ(b->NURU_apPortrait->meshTexture("Image"), "Nuru_Skin/m_skin_1_45");
    const engine::Camera* camera = engine::Camera::main();
    for (Player* p : {a, b}) {
        SCOPED_TRACE(p->GetName->text);
        ASSERT_TRUE(p->NURU_apPortrait.get());
        engine::GameObject* creature = p->NURU_apPortrait->gameObject();
        ASSERT_TRUE(creature->activeInHierarchy());
        // The creature is measured by difference: one picture with it, one without, a single frame
        // apart. Whatever else moves in that frame would count as a change too, so the scene has
        // to be still by now.
        const std::vector<std::uint8_t> shown = painter->readPixels();
        creature->setActive(false);
        engine.step(1);
        const std::vector<std::uint8_t> hidden = painter->readPixels();
        // Shown again before the next avatar's turn, so that its two pictures differ by its own
        // creature alone.
        creature->setActive(true);
        engine.step(1);
        const engine::Vector3 at = camera->worldToScreenPoint(p->transform()->position());
        // Screen points count y from the bottom, picture rows count from the top, hence the
        // subtraction: a point 100 above the bottom lies in row kHeight - 100. The label therefore
        // has the smaller row and the feet, 3.5 units below the avatar's position, the larger.
        const float top = picturetest::kHeight - camera->worldToScreenPoint(p->GetName->transform()->position()).y;
        const float feet = picturetest::kHeight -
                           camera->worldToScreenPoint(p->transform()->position() + engine::Vector3{0, -3.5f, 0}).y;
        int changed = 0, outside = 0;
        for (int row = 0; row < picturetest::kHeight; ++row)
            for (int col = 0; col < picturetest::kWidth; ++col) {
                // Pixels lie row by row with four bytes each, so column 2 of row 0 starts at byte
                // 8. Only the first three bytes are compared; the fourth is left out.
                const std::size_t i = (static_cast<std::size_t>(row) * picturetest::kWidth + col) * 4;
                if (shown[i] == hidden[i] && shown[i + 1] == hidden[i + 1] && shown[i + 2] == hidden[i + 2]) continue;
                ++changed;
                // Adds one for a changed pixel more than 60 columns from the avatar's centre,
                // above its label or below its feet. A single stray pixel is enough to fail the
                // test.
                outside += std::fabs(static_cast<float>(col) - at.x) > 60 || row < top || row > feet;
            }
        EXPECT_GT(changed, 400) << "the creature draws";
        EXPECT_EQ(outside, 0) << "the creature stays with its rider";
    }
}

TEST_F(VillagePictureTest, TheHousePanelOnAHouseToBuy) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    // Against the price of House_LV2 only the wood falls short, 400 of 500, while the iron is met
    // exactly at 80. The picture so shows both kinds of mark.
    Member_Item item;
    item.mi_house = "House_LV1";
    item.mi_grass = 1250;
    item.mi_wood = 400;
    item.mi_copper = 80;
    item.mi_iron = 80;
    item.mi_rock = 230;
    NuTripe::GetPlayerData::M_Item = item;
    NuTripe::GetPlayerData::M_HouseSkin.emplace();
    NuTripe::GetPlayerData::M_House_Items.emplace();
    ASSERT_TRUE(engine.scenes().loadNow("NuTribe"));
    engine.step(2);
    engine::GameObject::find("Canvas")->getComponent<NuTripe::CanvasEvent>()->UI_UpdateHouse();
    engine.step(2);
    auto* panel = engine::GameObject::find("UpdateHomeUI(Clone)")->getComponent<NuTripe::UpdateHomeUI>();
    panel->ClickChangeButton(1);
    // One second of frames lets the panel come to rest before the picture is taken.
    engine.step(60);
    shot("house-panel");
    EXPECT_EQ(panel->NowData.HomeName, "House_LV2");
}

TEST_F(VillagePictureTest, ThePlayerCardOverAnotherPlayerAmongTheStalls) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    ASSERT_TRUE(engine.scenes().loadNow("NuTribe"));
    engine.step(2);
    // The camera stands at x 15 and the avatar at 14.2, so it appears slightly left of the middle.
    engine::Camera::main()->transform()->setPosition({15, 1, -10});
    Player* b = villager(3, "A5", {14.2f, -2.23f, 0}, "阿乙");
    // The least data a card can be opened with here: a house, an empty furniture list and a member
    // id.
    b->remoteCall("DataSet", {std::string("{\"mi_house\":\"House_LV2\"}"), std::string("[]"), std::string("2002")}, 3);
    b->GetHit();
    engine.step(30);
    shot("village-card");
    // Checked after the picture is saved, so a failure leaves a picture to look at.
    ASSERT_NE(NuTripe::PlayerUI::UI.get(), nullptr);
}

}  // namespace
