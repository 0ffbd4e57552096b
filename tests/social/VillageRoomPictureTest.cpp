// A headless picture of the own room, furnished, in edit mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "model/Member_Mascot.h"
#include "social/NuTripe_Edit.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Home.h"
#include "social/NuTripe_PlayerRoom.h"
#include "state/earth_sql.h"
#include "tests/farm/PictureFixture.h"

namespace {

using NuTripe::GetPlayerData;

// The fixture switches to the rendered pictures in its constructor, so the choice stands before
// the test body loads the scene.
class VillageRoomPictureTest : public picturetest::PictureTest {
protected:
    VillageRoomPictureTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
};

TEST_F(VillageRoomPictureTest, AFurnishedRoomInEditMode) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    Member_Mascot mascot;
    mascot.mm_hp = Decimal::fromDoubleShortestText(80);
    mascot.mm_skin = "m_skin_1";
    // Creature, house code, house skin and furniture are static state that the village and the
    // room work from, so all of it is filled in before the scene is loaded.
    earth_sql::pubMemberMascot = {mascot};
    Member_Item item;
    item.mi_house = "House_LV1";
    GetPlayerData::M_Item = item;
    GetPlayerData::M_HouseSkin.emplace();
    auto pieces = GetPlayerData::defaultFurniture(Guid());
    Member_House_Item shelf, plant;
    shelf.mhi_code = "WoodShelf";
    shelf.mhi_pos = "-1.6,1.3,0";
    plant.mhi_code = "FlowerPot";
    plant.mhi_pos = "1.3,0.6,0";
    pieces.push_back(shelf);
    pieces.push_back(plant);
    GetPlayerData::M_House_Items = pieces;
    ASSERT_TRUE(engine.scenes().loadNow("NuTribe"));
    engine.step(2);
    // The press only starts the way into the house; the 30 frames after it let the glide finish,
    // and the room must exist before edit mode is switched on.
    engine::GameObject::find("YourHomePos/House_LV1(Clone)")->getComponent<NuTripe::Home>()->GetHit();
    engine.step(30);
    ASSERT_NE(NuTripe::PlayerRoom::m_PlayerRoom.get(), nullptr);
    engine::GameObject::find("Edit")->getComponent<NuTripe::Edit>()->EditItem();
    engine.step(20);
    const auto path = std::filesystem::temp_directory_path() / "nurufarm-village-room.png";
    painter->savePng(path.string());
    // The PNG is written without being compared with anything. The one check on the result is the
    // count: four default pieces plus the shelf and the plant make 6.
    EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("Furniture").size(), 6u);
}

}  // namespace
