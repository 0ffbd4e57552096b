/*
 * Drives the village's house room from entry to exit in a running engine, with simulated mouse
 * input. The fixture fills the static player records first; a test then loads the village, presses
 * a house, and steps frames until the glide ends and the room singleton exists. From there the
 * tests follow furniture records into placed pieces, through dragging in edit mode, and back into
 * position texts when a piece is released or the room is left. Records and pieces are linked by
 * address, so many checks compare pointers into the record vector. The order matters throughout:
 * records before loading, loading before entering, and enough frames after each glide.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "creature/NuruSkinChange.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "net/PhotonView.h"
#include "social/NuTripe_Edit.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Home.h"
#include "social/NuTripe_HomeClose.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_PlayerRoom.h"
#include "social/NuTripe_RoomDataSave.h"
#include "social/NuTripe_Save.h"
#include "social/SceneMove.h"
#include "tests/social/SocialFixture.h"

namespace {

using namespace socialtest;
using NuTripe::GetPlayerData;
using NuTripe::Home;
using NuTripe::PlayerRoom;
using Mode = PlayerRoom::Mode;

// The member's id is used both for the signed-in player and for the rows built here, so the house
// and its furniture belong to the player under test.
constexpr const char* kMember = "aaaaaaaa-0000-0000-0000-000000001001";

// Neither the code nor the position text is checked here, which lets tests build malformed records
// as easily as good ones.
Member_House_Item piece(const char* code, const char* pos) {
    Member_House_Item item;
    item.mbr_gu_id = guidOf(kMember);
    item.mhi_code = code;
    item.mhi_pos = pos;
    return item;
}

// Within float noise of the glide's and the physics' arithmetic.
::testing::AssertionResult near(engine::Vector3 a, engine::Vector3 b) {
    // The limit is on the straight-line distance, not on each axis: an offset of 0.00005 on one
    // axis passes, one of 0.0002 fails.
    if (engine::Vector3::distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Each test starts from a living creature with the plain skin, a level 1 house and the default
// furniture; tests that need something else change the statics before loading the village or
// entering the room.
class VillageRoomTest : public SocialTest {
protected:
    VillageRoomTest() {
        earth_sql::mbr_gu_id = kMember;
        Member_Mascot mascot;
        mascot.mm_hp = Decimal::fromDoubleShortestText(80);
        mascot.mm_skin = "m_skin_0";
        earth_sql::pubMemberMascot = {mascot};
        Member_Item item;
        item.mbr_gu_id = guidOf(kMember);
        item.mi_house = "House_LV1";
        GetPlayerData::M_Item = item;
        GetPlayerData::M_HouseSkin.emplace();
        // The default set has four pieces, and the tests address them by index: 0 to 2 are chairs
        // or other small pieces to move or compare, 3 is the table.
        GetPlayerData::M_House_Items = GetPlayerData::defaultFurniture(guidOf(kMember));
    }
    // A failed load is reported but does not end the test, because EXPECT is used in a helper; the
    // tests therefore check the house or the room for null afterwards.
    void loadVillage() {
        EXPECT_TRUE(engine.scenes().loadNow("NuTribe"));
        engine.step(1);
    }
    // The search stays below YourHomePos, so a house placed elsewhere in the village is not taken
    // for the own one. The result is null when no level 1 house hangs there.
    Home* ownHouse() {
        engine::Transform* house = engine::GameObject::find("YourHomePos")->transform()->find("House_LV1(Clone)");
        return house ? house->gameObject()->getComponent<Home>() : nullptr;
    }
    // Enters the house through its door and waits for the glide's end.
    PlayerRoom* enter(Home* house) {
        // The room is read from the singleton after the 30 frames, so a press that opens nothing
        // gives null unless a room is already open. Callers assert on the result before using it.
        house->GetHit();
        engine.step(30);
        return PlayerRoom::m_PlayerRoom.get();
    }
    // Only direct children tagged as furniture are taken, in child order. Tests rely on that order
    // matching the order of the records, with skipped records leaving no gap in this list.
    static std::vector<engine::GameObject*> pieces(PlayerRoom* room) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : room->transform()->children())
            if (child->gameObject()->compareTag("Furniture")) out.push_back(child->gameObject());
        return out;
    }
    // The own avatar as the room's receiver builds it.
    NuTripe::Player* ownAvatar(engine::Vector3 at) {
        auto prefab = engine::Resources::load<engine::Prefab>("PlayerBody/A1");
        engine::GameObject* g = engine::instantiate(*prefab, at, engine::Quaternion::identity());
        auto* view = g->getComponent<PhotonView>() ? g->getComponent<PhotonView>() : g->addComponent<PhotonView>();
        // The view id is the actor number times 1000 plus 1, so actor 1 gets 1001. The owner is
        // the local actor, which makes this avatar the player's own; it is assigned before the
        // first frame runs.
        view->assign(link->client()->localActor() * 1000 + 1, link->client()->localActor());
        if (!g->getComponent<NuTripe::Player>()) g->addComponent<NuTripe::Player>();
        engine.step(1);
        return g->getComponent<NuTripe::Player>();
    }
    engine::Transform* camera() { return engine::Camera::main()->transform(); }
    SceneMove* street() { return engine::GameObject::find("SceneMove")->getComponent<SceneMove>(); }
    // Visibility is read from the Image component, not from the object's active state, so a hidden
    // control must still be found by its name.
    bool shown(const char* name) {
        engine::GameObject* control = engine::GameObject::find(name);
        return control->getComponent<engine::Image>()->enabled();
    }
    // The depth is dropped, as the mouse needs only the two pixel coordinates. The result holds
    // for the camera's present place, so it has to be taken again after a pan.
    engine::Vector2 screenOf(engine::GameObject* g) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(g->transform()->position());
        return {s.x, s.y};
    }
    // Each round sets the pointer, advances the input by a frame and then steps the engine, in
    // that order, so the step sees the new state. Presses and releases thus show up as changes
    // between two rounds.
    void mouse(engine::Vector2 at, bool down, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::setMouse(at, down, false, false);
            engine::Input::nextFrame();
            engine.step(1);
        }
    }
    // Presses at `from`, moves `dx` pixels a frame for `frames` frames and lets go.
    void drag(engine::Vector2 from, float dx, int frames) {
        // The pointer first arrives with the button up, so the jump from its last place is not
        // taken as part of the drag.
        mouse(from, false);
        // The loop includes both ends: the first round presses without moving, then `frames`
        // rounds move. With dx 10 and 5 frames the button is down for 6 rounds and the pointer
        // ends 50 pixels to the right, where it is let go. With dx 0 the same call is a tap.
        for (int i = 0; i <= frames; ++i) mouse({from.x + dx * static_cast<float>(i), from.y}, true);
        mouse({from.x + dx * static_cast<float>(frames), from.y}, false);
    }
};

TEST_F(VillageRoomTest, PositionTextsReadThreeNumbersAndWriteTheRoomsForm) {
    // Spaces before a number and a surplus fourth number are accepted. Too few numbers, an empty
    // part, trailing characters (even a single space), other separators and nan give no position
    // at all rather than a partly read one.
    const struct {
        const char* text;
        std::optional<engine::Vector3> expected;
    } cases[] = {
        {"-4.17000008, -2.0999999, 0", engine::Vector3{-4.17f, -2.1f, 0}},
        {"1.5,-2,0", engine::Vector3{1.5f, -2, 0}},
        {"1,2,3,4", engine::Vector3{1, 2, 3}},
        {"1,2", std::nullopt},
        {"", std::nullopt},
        {"a,b,c", std::nullopt},
        {"1,,0", std::nullopt},
        {"1x,2,0", std::nullopt},
        {"1,2,0 ", std::nullopt},
        {"nan,2,0", std::nullopt},
        {"1;2;0", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto at = PlayerRoom::RoomPos(c.text);
        EXPECT_EQ(at.has_value(), c.expected.has_value()) << c.text;
        // Values are compared only when both sides have one; a mismatch in presence is already
        // reported above, and reading an empty optional would be undefined.
        if (at && c.expected) {
            EXPECT_FLOAT_EQ(at->x, c.expected->x) << c.text;
            EXPECT_FLOAT_EQ(at->y, c.expected->y) << c.text;
            EXPECT_FLOAT_EQ(at->z, c.expected->z) << c.text;
        }
    }
    // The depth is dropped when writing: 0.5 goes in and 0 comes out. Digits are cut to a short
    // form, 1.6699994 becoming 1.669999, and whole numbers carry no decimal point.
    EXPECT_EQ(PlayerRoom::PosText({-4.17f, 1.6699994f, 0.5f}), "-4.17,1.669999,0");
    EXPECT_EQ(PlayerRoom::PosText({2, -0.25f, 0}), "2,-0.25,0");
    // Writing loses digits, so the round trip is compared with the shortened -3.333333 and not
    // with the value that went in.
    const auto back = PlayerRoom::RoomPos(PlayerRoom::PosText({0.1f, -3.3333333f, 0}));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->y, -3.333333f);
}

TEST_F(VillageRoomTest, EnteringTheOwnHouseGlidesInAndPlacesTheFurnitureFromTheRecords) {
    loadVillage();
    Home* house = ownHouse();
    ASSERT_NE(house, nullptr);
    house->GetHit();
    // The mode is checked before any frame runs: the press itself switches the street over, not
    // the end of the glide.
    EXPECT_EQ(street()->moveMode, SceneMove::MoveMode::EnterHome);
    engine.step(30);
    PlayerRoom* room = PlayerRoom::m_PlayerRoom.get();
    ASSERT_NE(room, nullptr);
    const engine::Vector3 p = house->transform()->position();
    // The room is put 19.12 behind the house and the camera stops at 1 behind it, which leaves
    // 18.12 between camera and room.
    EXPECT_EQ(room->transform()->position(), (engine::Vector3{p.x, p.y, p.z + 19.12f}));
    EXPECT_TRUE(near(camera()->position(), {p.x, p.y, p.z + 1}));
    EXPECT_EQ(room->o_pos, (engine::Vector3{p.x, p.y, p.z + 1}));
    EXPECT_EQ(room->HouseCode, "House_LV1");
    EXPECT_EQ(room->RoomMode, Mode::MyRoom);
    EXPECT_TRUE(room->BackGround->sprite);
    // The screen is 1280 by 720 on its long and short side: 1.7778 less 1.77 is 0.0078, times 3 is
    // 0.0233, so the range is about 3.6233.
    EXPECT_NEAR(room->MoveRange, 3.6f + (1280.0f / 720 - 1.77f) * 3, 1e-4);
    // The wall blocks are moved outwards from their stored places by the same amount on both
    // sides, so a wider pan range keeps the walls at the edges.
    EXPECT_FLOAT_EQ(room->R_Block->transform()->localPosition().x, room->RB_Pos.x + room->Move);
    EXPECT_FLOAT_EQ(room->L_Block->transform()->localPosition().x, room->LB_Pos.x - room->Move);

    // Each record a piece at its place, linked to the very record.
    const auto placed = pieces(room);
    ASSERT_EQ(placed.size(), 4u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Member_House_Item& record = GetPlayerData::M_House_Items->at(i);
        EXPECT_EQ(placed[i]->name(), record.mhi_code + "(Clone)");
        EXPECT_TRUE(near(placed[i]->transform()->localPosition(), *PlayerRoom::RoomPos(record.mhi_pos)));
        // The link is compared by address, since a copy of the record would not pass a later
        // change of place on to the player's data. It also means the vector must not reallocate
        // while the room is open.
        EXPECT_EQ(placed[i]->getComponent<NuTripe::RoomDataSave>()->m_data(), &record);
    }
    EXPECT_EQ(room->Furnitures.size(), 4u);
    // Higher pieces behind lower ones: the chair at 1.67 first, the chair at -2.4 last.
    EXPECT_EQ(placed[2]->getComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    // With four pieces the order runs up to 4 for the frontmost. The record at index 2 gets 1 and
    // the one at index 1 gets 4, so drawing follows the height and not the order of the records.
    EXPECT_EQ(placed[1]->getComponent<engine::SpriteRenderer>()->sortingOrder, 4);
    EXPECT_TRUE(room->Nuru->activeSelf());

    // The controls: leave and edit shown, done hidden; the village canvas takes no touches.
    EXPECT_TRUE(shown("HomeClose"));
    EXPECT_TRUE(shown("Edit"));
    EXPECT_FALSE(shown("Save"));
    EXPECT_FALSE(engine::GameObject::find("Canvas")->getComponent<engine::CanvasGroup>()->blocksRaycasts);
    // A second press of the door while inside opens nothing more.
    house->GetHit();
    engine.step(30);
    EXPECT_EQ(PlayerRoom::m_PlayerRoom.get(), room);
    EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("Furniture").size(), 4u);
}

TEST_F(VillageRoomTest, TheDoorMarkerShowsWhileTheOwnAvatarStandsAtTheHouseAndEntersIt) {
    loadVillage();
    // The avatar starts far enough from the house that the marker has to stay off; the ten frames
    // give a wrong marker time to appear.
    NuTripe::Player* me = ownAvatar({-1.28f, -2.23f, 0});
    ASSERT_NE(me, nullptr);
    engine.step(10);
    EXPECT_FALSE(me->Door->activeSelf());
    EXPECT_FALSE(me->Event);
    // The avatar walks after the camera to the house.
    camera()->setPosition({4.5f, 1, -10});
    // Walking takes time, so 240 frames pass before the marker is expected. Event must be set as
    // well, and it is asserted because entering depends on it.
    engine.step(240);
    EXPECT_TRUE(me->Door->activeSelf());
    ASSERT_TRUE(me->Event);
    me->CallEnterDoor();
    engine.step(30);
    ASSERT_NE(PlayerRoom::m_PlayerRoom.get(), nullptr);
    EXPECT_EQ(pieces(PlayerRoom::m_PlayerRoom.get()).size(), 4u);
    // Leaving puts the camera left of the house: the avatar walks away and the marker goes.
    engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
    engine.step(300);
    EXPECT_FALSE(me->Door->activeSelf());
    EXPECT_FALSE(me->Event);
}

TEST_F(VillageRoomTest, TallerScreensWidenThePanRangeAndThePanStopsAtItsEnds) {
    loadVillage();
    // The added range is three times what the aspect ratio has above 1.77. At 1440 by 720 that is
    // (2 - 1.77) * 3 = 0.69; at 1200 by 720 the ratio is 1.667, and the result is 0 rather than a
    // negative number.
    const struct {
        int width, height;
        float added;
    } screens[] = {{720, 1280, (1280.0f / 720 - 1.77f) * 3}, {720, 1440, 0.69f}, {720, 1200, 0}};
    for (const auto& screen : screens) {
        // The size is set before the room is entered, and each pass enters a new room, so every
        // range belongs to its own screen.
        engine::Screen::setSize(screen.width, screen.height);
        PlayerRoom* room = enter(ownHouse());
        ASSERT_NE(room, nullptr);
        EXPECT_NEAR(room->MoveRange, 3.6f + screen.added, 1e-4) << screen.height;
        const float home = room->o_pos.x;
        // Dragging to the left moves the camera to the right. 60 moves of 40 pixels are 2400
        // pixels, more than the range allows, so the camera must come to rest exactly at the end.
        drag({600, 300}, -40, 60);
        EXPECT_FLOAT_EQ(camera()->position().x, home + room->MoveRange) << screen.height;
        // This drag starts at the right end and has to cross twice the range to reach the left
        // one.
        drag({100, 300}, 40, 60);
        EXPECT_FLOAT_EQ(camera()->position().x, home - room->MoveRange) << screen.height;
        EXPECT_FLOAT_EQ(camera()->position().z, room->o_pos.z);
        // The room is left and the glide back run out before the next pass, as a press on the door
        // while inside opens nothing.
        engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
        engine.step(30);
    }
}

TEST_F(VillageRoomTest, MalformedOrUnknownPiecesAreSkippedAndTheRestPlaced) {
    // Two of the seven records are good, at index 1 and 5. The others have two numbers, letters,
    // an empty text, a code that is a path, or a code without a piece; the last two have a valid
    // position, so the code alone rules them out.
    GetPlayerData::M_House_Items = std::vector<Member_House_Item>{
        piece("StoneChair", "1,2"),   piece("StoneTable", "0, -2.35, 0"),
        piece("StoneChair", "x,y,z"), piece("../PlayerRoom", "0,0,0"),
        piece("Sofa", "0,0,0"),       piece("FlowerPot", "2.5,-1,0"),
        piece("StoneChair", ""),
    };
    loadVillage();
    PlayerRoom* room = enter(ownHouse());
    ASSERT_NE(room, nullptr);
    const auto placed = pieces(room);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->name(), "StoneTable(Clone)");
    // Skipped records still count: the first placed piece is linked to record 1 and the second to
    // record 5. Numbering by placed pieces would write places into the wrong records.
    EXPECT_EQ(placed[0]->getComponent<NuTripe::RoomDataSave>()->m_data(), &GetPlayerData::M_House_Items->at(1));
    EXPECT_EQ(placed[1]->name(), "FlowerPot(Clone)");
    EXPECT_EQ(placed[1]->getComponent<NuTripe::RoomDataSave>()->m_data(), &GetPlayerData::M_House_Items->at(5));
}

TEST_F(VillageRoomTest, ACreatureOnAnOutingOrOutOfHitPointsStaysOutOfTheRoom) {
    // One event row, even with default values, counts as an outing. The hit points stay at the
    // fixture's 80, so it is the row that keeps the creature out.
    earth_sql::pubMemberMascotEvent.emplace_back();
    loadVillage();
    PlayerRoom* room = enter(ownHouse());
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->Nuru->activeSelf());
}

TEST_F(VillageRoomTest, LeavingTheOwnRoomWritesEveryPlaceAndGlidesBackToTheStreet) {
    loadVillage();
    PlayerRoom* room = enter(ownHouse());
    ASSERT_NE(room, nullptr);
    // A piece moved by other means is written as it stands when the room is left.
    engine::GameObject* chair = pieces(room).at(0);
    chair->transform()->setLocalPosition({-1.25f, 0.5f, 0});
    engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
    // The rows are read before any frame runs, so the write must happen in the call that leaves
    // the room, while the pieces still exist to be read.
    const auto written = rowsOf<Member_House_Item>(E::WriteMemberHouseItem);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0].mhi_pos, "-1.25,0.5,0");
    // Pieces that were not touched are written too, so four rows go out although one piece moved.
    EXPECT_EQ(written[3].mhi_pos, "0,-2.35,0");
    EXPECT_EQ(GetPlayerData::M_House_Items->at(0).mhi_pos, "-1.25,0.5,0");
    EXPECT_TRUE(engine::GameObject::find("Canvas")->getComponent<engine::CanvasGroup>()->blocksRaycasts);
    engine.step(30);
    // The room outlives the call that leaves it and is gone once the glide back has ended; its
    // furniture goes with it.
    EXPECT_EQ(PlayerRoom::m_PlayerRoom.get(), nullptr);
    EXPECT_TRUE(engine::GameObject::findGameObjectsWithTag("Furniture").empty());
    EXPECT_TRUE(near(camera()->position(), {-2.26f, 1, -10}));
    EXPECT_EQ(street()->moveMode, SceneMove::MoveMode::Street);
    EXPECT_FALSE(shown("HomeClose"));
    EXPECT_FALSE(shown("Edit"));
    // The street camera drags again, and the house can be entered again.
    EXPECT_NE(enter(ownHouse()), nullptr);
}

TEST_F(VillageRoomTest, InEditModeAPressedPieceFollowsThePointerAndItsRecordTakesThePlaceOnRelease) {
    loadVillage();
    PlayerRoom* room = enter(ownHouse());
    ASSERT_NE(room, nullptr);
    // Index 3 is the table, and its first child is the arrow that marks a piece as movable in edit
    // mode.
    engine::GameObject* table = pieces(room).at(3);
    engine::GameObject* arrow = table->transform()->child(0)->gameObject();
    const engine::Vector3 before = table->transform()->localPosition();
    // The text is copied, since the record itself changes later and has to be compared with its
    // earlier form.
    const std::string text = GetPlayerData::M_House_Items->at(3).mhi_pos;

    // Outside edit mode a press on a piece moves nothing but the camera; the pointer's way to
    // where it is pressed is no drag.
    const float cameraBefore = camera()->position().x;
    mouse({700, 100}, false);
    mouse(screenOf(table), true);
    EXPECT_FLOAT_EQ(camera()->position().x, cameraBefore);
    // The pointer moves 50 pixels to the right, so the camera goes left, as if the room were
    // pulled along.
    drag(screenOf(table), 10, 5);
    EXPECT_FALSE(room->HitObj.get());
    EXPECT_TRUE(near(table->transform()->localPosition(), before));
    EXPECT_EQ(GetPlayerData::M_House_Items->at(3).mhi_pos, text);
    EXPECT_LT(camera()->position().x, cameraBefore) << "the drag panned the room";
    EXPECT_FALSE(arrow->getComponent<engine::SpriteRenderer>()->enabled());

    engine::GameObject::find("Edit")->getComponent<NuTripe::Edit>()->EditItem();
    engine.step(1);
    EXPECT_TRUE(room->InEditMode);
    EXPECT_FALSE(shown("Edit"));
    EXPECT_TRUE(shown("Save"));
    EXPECT_TRUE(engine::GameObject::find("Save")->getComponentInChildren<engine::Text>()->enabled());
    auto* arrowSprite = arrow->getComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(arrowSprite->enabled());
    // The arrow is drawn one step above its own piece, so the piece does not cover it.
    EXPECT_EQ(arrowSprite->sortingOrder, table->getComponent<engine::SpriteRenderer>()->sortingOrder + 1);

    // Up and to the left: the table passes above a chair and is drawn behind it.
    const float cameraAt = camera()->position().x;
    const engine::Vector2 from = screenOf(table);
    mouse(from, false);
    mouse(from, true);
    EXPECT_EQ(room->HitObj.get(), table);
    // After ten moves the pointer is 60 pixels left and 300 up from the start. The release below
    // uses the same point, so letting go adds no movement.
    for (int i = 1; i <= 10; ++i)
        mouse({from.x - 6 * static_cast<float>(i), from.y + 30 * static_cast<float>(i)}, true);
    const engine::Vector3 carried = table->transform()->localPosition();
    EXPECT_GT(carried.y, before.y + 1);
    EXPECT_LT(carried.x, before.x);
    // The pointer gives two coordinates only; the piece must stay in the room's plane and not
    // drift in depth while carried.
    EXPECT_FLOAT_EQ(table->transform()->position().z, room->transform()->position().z);
    EXPECT_FLOAT_EQ(camera()->position().x, cameraAt) << "no pan while a piece is dragged";
    EXPECT_EQ(GetPlayerData::M_House_Items->at(3).mhi_pos, text) << "written only on release";
    engine::GameObject* lowChair = pieces(room).at(1);
    EXPECT_LT(table->getComponent<engine::SpriteRenderer>()->sortingOrder,
              lowChair->getComponent<engine::SpriteRenderer>()->sortingOrder);
    mouse({from.x - 60, from.y + 300}, false);
    EXPECT_FALSE(room->HitObj.get());
    // The record holds the written form of the local position, not the world position, so the
    // place still fits when the room is built again.
    EXPECT_EQ(GetPlayerData::M_House_Items->at(3).mhi_pos, PlayerRoom::PosText(table->transform()->localPosition()));
    EXPECT_TRUE(PlayerRoom::RoomPos(GetPlayerData::M_House_Items->at(3).mhi_pos));

    engine::GameObject::find("Save")->getComponent<NuTripe::Save>()->Click();
    engine.step(1);
    EXPECT_FALSE(room->InEditMode);
    EXPECT_TRUE(shown("Edit"));
    EXPECT_FALSE(shown("Save"));
    EXPECT_FALSE(arrowSprite->enabled());
}

TEST_F(VillageRoomTest, APieceDraggedAgainstAWallIsDroppedThereAndWrittenOnlyWhenTheRoomIsLeft) {
    loadVillage();
    PlayerRoom* room = enter(ownHouse());
    ASSERT_NE(room, nullptr);
    engine::GameObject::find("Edit")->getComponent<NuTripe::Edit>()->EditItem();
    engine::GameObject* table = pieces(room).at(3);
    const std::string text = GetPlayerData::M_House_Items->at(3).mhi_pos;
    const engine::Vector2 from = screenOf(table);
    mouse(from, false);
    mouse(from, true);
    ASSERT_EQ(room->HitObj.get(), table);
    // 0.3 units a frame to the right, far past the right wall.
    int frames = 0;
    while (room->HitObj.get() && frames < 120) mouse({from.x + 30 * static_cast<float>(++frames), from.y}, true);
    EXPECT_FALSE(room->HitObj.get()) << "dropped at the wall";
    const float dropped = table->transform()->localPosition().x;
    const float wall = room->R_Block->transform()->localPosition().x;
    // The table (1.8 wide) touches the wall (0.5 wide) within one frame's step of 0.3.
    EXPECT_GT(dropped + 0.9f + 0.3f, wall - 0.25f);
    EXPECT_LT(dropped, wall);
    // The button is still down after the drop. The pointer goes on for another 150 pixels, and the
    // table must not be picked up again by the same press.
    mouse({from.x + 30 * static_cast<float>(frames + 5), from.y}, true);
    mouse({from.x + 30 * static_cast<float>(frames + 5), from.y}, false);
    EXPECT_FLOAT_EQ(table->transform()->localPosition().x, dropped) << "the rest of the drag pans the room";
    EXPECT_EQ(GetPlayerData::M_House_Items->at(3).mhi_pos, text);

    engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
    const auto written = rowsOf<Member_House_Item>(E::WriteMemberHouseItem);
    ASSERT_EQ(written.size(), 4u);
    // The expected value goes through the same writing as the record, because the text holds fewer
    // digits than the float. std::stof stops at the first comma and so reads x alone.
    EXPECT_FLOAT_EQ(PlayerRoom::RoomPos(written[3].mhi_pos)->x, std::stof(PlayerRoom::PosText({dropped, 0, 0})));
}

TEST_F(VillageRoomTest, AVisitedRoomShowsTheVisitedPlayersFurnitureAndCreatureAndTakesNoEdits) {
    loadVillage();
    Member_Mascot& mine = earth_sql::pubMemberMascot.front();
    // The own creature gets a different skin from the plain one, so showing the own skin in the
    // visited room by mistake would be noticed.
    mine.mm_skin = "m_skin_1";
    engine::GameObject* visitedStreet = engine::GameObject::find("AnotherHomePos");
    auto* data = engine::GameObject::find("GetPlayerData")->getComponent<GetPlayerData>();
    // The visited house is a copy of the level 2 template, hung below the other street and
    // switched on by hand. Its mode, furniture and skin must be set before the press, since the
    // room is built from them.
    engine::GameObject* visited = engine::instantiate(*data->houseTemplate("House_LV2"), visitedStreet->transform());
    visited->setActive(true);
    Home* house = visited->getComponent<Home>();
    house->GetMode = Mode::AnotherRoom;
    house->house_Items = {piece("WoodShelf", "-2,1.2,0"), piece("FlowerPot", "3,,0"), piece("StoneTable", "1,-2,0")};
    house->NuruSkin = "../m_skin_1";
    // The street's mode and the camera's place are what leaving must bring back, so both are set
    // before entering.
    street()->moveMode = SceneMove::MoveMode::AnotherHome;
    camera()->setPosition({108.91f, 1, -10});
    PlayerRoom* room = enter(house);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->RoomMode, Mode::AnotherRoom);
    EXPECT_EQ(room->HouseCode, "House_LV2");
    const auto placed = pieces(room);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->name(), "WoodShelf(Clone)");
    EXPECT_EQ(placed[1]->name(), "StoneTable(Clone)");
    // The link leads into the room's own copy of the visited data, not into the player's records.
    // The malformed second record is skipped but counted, so the second piece belongs to index 2.
    EXPECT_EQ(placed[1]->getComponent<NuTripe::RoomDataSave>()->m_data(), &room->HouseData.at(2));
    // A skin code that is no plain code of a shipped skin shows the plain skin, not the own.
    auto* puppet = room->Nuru->getComponentInChildren<engine::SkeletalPuppet>();
    EXPECT_EQ(puppet->textures.at(0), "Nuru_Skin/m_skin_0");
    EXPECT_FALSE(room->Nuru->getComponentInChildren<NuruSkinChange>(true)->enabled());
    EXPECT_TRUE(shown("HomeClose"));
    EXPECT_FALSE(shown("Edit"));

    // Nothing reacts to presses, even in edit mode.
    room->InEditMode = true;
    const engine::Vector3 shelf = placed[0]->transform()->localPosition();
    drag(screenOf(placed[0]), 20, 5);
    EXPECT_TRUE(near(placed[0]->transform()->localPosition(), shelf));
    drag(screenOf(room->Nuru.get()), 0, 1);
    EXPECT_FALSE(room->Obj.get());

    engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
    engine.step(30);
    // Leaving a visited room sends no furniture row at all; otherwise another member's pieces
    // would be written.
    EXPECT_EQ(plugin->count(E::WriteMemberHouseItem), 0);
    EXPECT_EQ(PlayerRoom::m_PlayerRoom.get(), nullptr);
    EXPECT_TRUE(near(camera()->position(), {108.91f, 1, -10}));
    EXPECT_EQ(street()->moveMode, SceneMove::MoveMode::AnotherHome);
}

TEST_F(VillageRoomTest, ThePlayersOwnCreatureWearsItsSkinAndATapOpensItsPanelOnce) {
    // The skin is changed before the village is loaded, so the creature is dressed from the new
    // value when the room is built.
    earth_sql::pubMemberMascot.front().mm_skin = "m_skin_1";
    loadVillage();
    PlayerRoom* room = enter(ownHouse());
    ASSERT_NE(room, nullptr);
    auto* puppet = room->Nuru->getComponentInChildren<engine::SkeletalPuppet>();
    EXPECT_EQ(puppet->textures.at(0), "Nuru_Skin/m_skin_1");
    EXPECT_TRUE(room->Nuru->getComponentInChildren<NuruSkinChange>(true)->enabled());
    // A drag with no movement is a tap: the pointer arrives, stays pressed for two frames and is
    // let go at the same point.
    drag(screenOf(room->Nuru.get()), 0, 1);
    engine::GameObject* panel = room->Obj.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent()->gameObject()->name(), "SubCanvas");
    EXPECT_TRUE(engine::GameObject::find("BlackMask")->getComponent<engine::Image>()->enabled());
    drag(screenOf(room->Nuru.get()), 0, 1);
    EXPECT_EQ(room->Obj.get(), panel);
    // The same pointer and a single child together show that the second tap neither replaced the
    // panel nor put another beside it.
    EXPECT_EQ(engine::GameObject::find("SubCanvas")->transform()->childCount(), 1);
}

}  // namespace
