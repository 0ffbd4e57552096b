// The prop bag bar over the farm's heads-up display: opening and closing, the tabs' layout and
// parking, the scroll limits and the spring back, closing by a tap outside.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "economy/MoldingShop.h"
#include "economy/button_prop_club.h"
#include "model/LocalTables.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot_Skin.h"
#include "tests/economy/PropBagFixture.h"

namespace {

using economytest::PropBagTest;

// Tests pair these ids with prop codes when they fill the bag. The codes also name the strip items
// that item() looks up.
const char* kGrowth = "00000000-0000-0000-0000-00000000b001";
const char* kGrowth100 = "00000000-0000-0000-0000-00000000b002";
const char* kBird = "00000000-0000-0000-0000-00000000b003";
const char* kCover = "00000000-0000-0000-0000-00000000b004";
const char* kLamp = "00000000-0000-0000-0000-00000000b005";
const char* kWater = "00000000-0000-0000-0000-00000000b006";
const char* kLife = "00000000-0000-0000-0000-00000000b007";

// Looks the tab up by name on each call, so it reads the current tint. The result is dereferenced
// unchecked: the tab must exist and carry an Image.
engine::Color tintOf(const std::string& tab) {
    return engine::GameObject::find(tab)->getComponent<engine::Image>()->color;
}
// The caption is a separate object two levels below the tab, with a colour of its own, so a tab's
// selection shows in two places that have to change together.
engine::Color captionOf(const std::string& tab) {
    return engine::GameObject::find(tab + "/frame/label")->getComponent<engine::Text>()->color;
}

// Switching tabs moves items and destroys none: those of the other tab wait at kParkX and come
// back when their tab is chosen.
TEST_F(PropBagTest, FarmAndCreatureTabsPlaceTheirPropsAndParkTheRest) {
    // The third value is the tab a prop belongs to: 1 for the farm and 2 for the creature. Three
    // props here are for the farm and two for the creature.
    props({{kGrowth, "prop_1_50", 1, 2},
           {kBird, "prop_2_24", 1, 1},
           {kCover, "prop_7_48", 1, 3},
           {kWater, "prop_3", 2, 4},
           {kLife, "prop_4", 2, 1}});
    open();
    ASSERT_TRUE(barOpen());
    ASSERT_EQ(strip().size(), 7u) << "five props, the music item and the shop shortcut";
    // Farm items stand 60 apart from x 0. With three props in slots 0, 60 and 120, the music item
    // follows at 180 and the shop shortcut at 240.
    EXPECT_EQ(at(item("prop_1_50")), (engine::Vector3{0, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_2_24")), (engine::Vector3{60, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_7_48")), (engine::Vector3{120, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_3")).x, ui_prop_manageer::kParkX);
    EXPECT_EQ(at(item("prop_4")).x, ui_prop_manageer::kParkX);
    EXPECT_EQ(at(bar->headset.get()), (engine::Vector3{180, -4, 0}));
    EXPECT_EQ(at(bar->prop_shop_but.get()), (engine::Vector3{240, 0, 0}));
    EXPECT_EQ(bar->prop_shop_but->transform()->localScale(), (engine::Vector3{0.5093378f, 0.5093378f, 1}));
    // max_X is the left scroll limit and O_X the resting position; when they are equal the strip
    // has no room to scroll.
    EXPECT_EQ(bar->max_X, bar->O_X) << "three props and the music item do not scroll";
    EXPECT_EQ(bar->NowMode, ui_prop_manageer::ButtonMode::Notian);
    EXPECT_EQ(tintOf("notian_use"), bar->choose_color);
    EXPECT_EQ(captionOf("notian_use"), engine::Color::white());
    EXPECT_EQ(tintOf("nubu_use"), bar->o_color);
    EXPECT_EQ(captionOf("nubu_use"), bar->o_color_text);

    // Only two props belong to this tab, so the music item closes up to 120 instead of keeping its
    // old place at 180.
    bar->notian_use(2);
    EXPECT_EQ(at(item("prop_3")), (engine::Vector3{0, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_4")), (engine::Vector3{60, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_1_50")).x, ui_prop_manageer::kParkX);
    EXPECT_EQ(at(bar->headset.get()).x, 120);
    EXPECT_EQ(bar->NowMode, ui_prop_manageer::ButtonMode::Nuru);
    EXPECT_EQ(tintOf("nubu_use"), bar->choose_color);
    EXPECT_EQ(tintOf("notian_use"), bar->o_color);

    // Calling open_prop on an open bar closes it. The bar counts as closed at once, while the
    // strip is checked a frame later, when its items are gone.
    bar->open_prop();
    EXPECT_FALSE(barOpen());
    frames(1);
    EXPECT_TRUE(strip().empty()) << "closing empties the strip";
}

// Three props fit without scrolling, and each further prop moves the left limit by one slot of 60.
// Four props give -60 and five give -120.
TEST_F(PropBagTest, ScrollLimitGrowsWithThePlacedItems) {
    const char* ids[] = {kGrowth, kGrowth100, kBird, kCover, kLamp};
    const char* codes[] = {"prop_1_50", "prop_1_100", "prop_2_24", "prop_7_48", "prop_8_1"};
    struct Case {
        int owned;
        float left;  // max_X − O_X
    } cases[] = {{0, 0}, {3, 0}, {4, -60}, {5, -120}};
    for (const Case& c : cases) {
        std::vector<Prop> list;
        // Takes the first c.owned entries of both arrays, so ids and codes must stay in matching
        // order.
        for (int i = 0; i < c.owned; ++i) list.push_back({ids[i], codes[i], 1, 1});
        props(list);
        open();
        EXPECT_EQ(bar->max_X - bar->O_X, c.left) << c.owned << " props";
        // With nothing owned the two fixed items move to the front, the music item to 0 and the
        // shop shortcut to 60.
        if (c.owned == 0) {
            EXPECT_EQ(at(bar->headset.get()).x, 0);
            EXPECT_EQ(at(bar->prop_shop_but.get()).x, 60);
        }
        // Closing and running a frame empties the strip, so the next round's positions come from
        // its own props alone.
        bar->open_prop();
        frames(1);
    }
}

// This is a swap, not an insertion. In plain order the growth prop would be at 0 and the cover at
// 120; they change places, while the bird at 60 and the lamp at 180 stay where they were.
TEST_F(PropBagTest, TheTutorialPutsTheStrongGrowthPropThird) {
    props({{kGrowth100, "prop_1_100", 1, 1},
           {kBird, "prop_2_24", 1, 1},
           {kCover, "prop_7_48", 1, 1},
           {kLamp, "prop_8_1", 1, 1}});
    // The object's presence is what marks this tutorial step. It has to exist before open(),
    // because that is when the items are laid out.
    object("Teachobj5(Clone)");
    open();
    EXPECT_EQ(at(item("prop_1_100")).x, 120);
    EXPECT_EQ(at(item("prop_7_48")).x, 0) << "the third takes the growth prop's place";
    EXPECT_EQ(at(item("prop_2_24")).x, 60);
    EXPECT_EQ(at(item("prop_8_1")).x, 180);
}

TEST_F(PropBagTest, SkinTabsPlaceTheirItemsAndTheFarmTabParksThemAgain) {
    props({{kCover, "prop_7_48", 1, 1}});
    open();
    // The items are made by hand because notian_use only places what is already in the strip. It
    // tells the tabs' items apart by name, so these bare objects are enough to test the layout.
    engine::Transform* club = bar->propUI->transform();
    for (const char* name : {"Skin_Prop(Clone)", "Skin_Prop(Clone)", "Skin_Molding_shop(Clone)"})
        engine::GameObject::createRect(name, club);
    for (const char* name : {"m_skin_1", "m_skin_2", "m_skin_3", "m_skin_4", "m_skin"})
        engine::GameObject::createRect(name, club);

    bar->notian_use(3);
    std::vector<float> farmSkins;
    for (engine::GameObject* g : strip()) {
        // rfind with position 0 tests for a prefix. "m_skin_1" does not begin with "Skin", so the
        // mascot items fall into the other branch and must be parked.
        if (g->name().rfind("Skin", 0) == 0) {
            EXPECT_EQ(at(g).y, -20);
            farmSkins.push_back(at(g).x);
        } else {
            // The music item and the shop shortcut are in the strip too, so a skin tab has to park
            // them along with the props.
            EXPECT_EQ(at(g).x, ui_prop_manageer::kParkX) << g->name();
        }
    }
    // Skin items start at 25 and stand 110 apart, wider than the props: 25, 135, 245.
    EXPECT_EQ(farmSkins, (std::vector<float>{25, 135, 245}));
    EXPECT_EQ(bar->max_X, bar->O_X) << "two skins and the shortcut";

    bar->notian_use(4);
    // The fifth item stands at 25 + 4 * 110 = 465. Three items fit, so the two beyond them move
    // the scroll limit by 2 * 110 = 220.
    EXPECT_EQ(at(item("m_skin")).x, 465);
    EXPECT_EQ(bar->max_X - bar->O_X, -220) << "four skins and the shortcut";
    EXPECT_EQ(at(item("prop_7_48")).x, ui_prop_manageer::kParkX);

    // Going back to the farm tab has to park both kinds of skin item, whichever skin tab was open
    // last.
    bar->notian_use(1);
    for (engine::GameObject* g : strip()) {
        if (g->name().rfind("m_skin", 0) == 0 || g->name().rfind("Skin", 0) == 0) {
            EXPECT_EQ(at(g).x, ui_prop_manageer::kParkX) << g->name();
        }
    }
    EXPECT_EQ(at(item("prop_7_48")).x, 0);
}

// Notian_Skin and Mascot__Skin create the items from the owned lists and then place them, unlike a
// bare notian_use.
TEST_F(PropBagTest, SkinTabsBuildTheOwnedSkinsOncePerOpening) {
    props({});
    // A farm-skin catalogue of three; the player owns the first and the third.
    std::vector<Sys_Farm_Skin> farmSkins(3);
    for (int i = 0; i < 3; ++i) {
        // The literal is one character short of a full id, and the loop index supplies the last
        // digit.
        farmSkins[static_cast<std::size_t>(i)].gu_id =
            rulestest::guid(("00000000-0000-0000-0000-00000000f00" + std::to_string(i)).c_str());
        // Codes and names count from 1 while the array counts from 0, so farmSkins[2] is "Skin_3".
        farmSkins[static_cast<std::size_t>(i)].sfs_code = "Skin_" + std::to_string(i + 1);
        farmSkins[static_cast<std::size_t>(i)].sfs_name = "田" + std::to_string(i + 1);
    }
    std::string error;
    ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysFarmSkinList(farmSkins, true, error)) << error;
    // A farm skin is owned by gu_id, so the catalogue rows above need their ids before this is
    // called.
    auto ownFarm = [&](const Sys_Farm_Skin& row, int count) {
        Member_Farm_Skin s;
        s.sfs_gu_id = row.gu_id;
        s.mfs_count = count;
        earth_sql::pubMemberFarmSkin.push_back(s);
    };
    // The third skin is added before the first on purpose. The tab must follow the catalogue, so
    // the counts are expected as 1, 3 and not 3, 1.
    ownFarm(farmSkins[2], 3);
    ownFarm(farmSkins[0], 1);
    Sys_Mascot_Skin straw, coat;
    straw.sms_code = "m_skin_1";
    straw.sms_name = "草帽努嚕";
    coat.sms_code = "m_skin_2";
    coat.sms_name = "雨衣努嚕";
    // Mascot skins have their catalogue in a static list and are matched by code, not by gu_id as
    // the farm skins are.
    MoldingShop::Mascot_Skins = {straw, coat};
    Member_Mascot_Skin worn;
    worn.mms_code = "m_skin_2";
    worn.mms_count = 1;
    // The owned coat comes second, after a default row, so the search has to go on past an entry
    // that matches no catalogue skin.
    earth_sql::pubMemberMascotSkin = {Member_Mascot_Skin(), worn};

    open();
    bar->Notian_Skin();
    EXPECT_EQ(bar->NowMode, ui_prop_manageer::ButtonMode::Farm_Skin);
    std::vector<std::string> names, counts;
    std::vector<float> xs;
    // The shortcut has a position but neither a Name nor a Count child, so three x values go with
    // two names and two counts.
    for (engine::GameObject* g : strip()) {
        if (g->name().rfind("Skin", 0) != 0) continue;
        xs.push_back(at(g).x);
        if (engine::Transform* t = g->transform()->find("Name"))
            names.push_back(t->gameObject()->getComponent<engine::Text>()->text);
        if (engine::Transform* t = g->transform()->find("Count"))
            counts.push_back(t->gameObject()->getComponent<engine::Text>()->text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{farmSkins[0].sfs_name, farmSkins[2].sfs_name})) << "catalogue order";
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(xs, (std::vector<float>{25, 135, 245})) << "the two skins and the skin shop's shortcut";
    EXPECT_TRUE(item("Skin_Molding_shop(Clone)"));
    // The count is taken after the first build. Leaving the tab and coming back must reuse the
    // parked items; a second build would add duplicates.
    const std::size_t built = strip().size();
    bar->notian_use(1);
    bar->Notian_Skin();
    EXPECT_EQ(strip().size(), built) << "built once per opening";

    bar->Mascot__Skin();
    EXPECT_EQ(bar->NowMode, ui_prop_manageer::ButtonMode::Mascot_Skin);
    ASSERT_TRUE(item("m_skin_2"));
    // The coat takes the first place, although it is second in the catalogue, because the straw
    // hat is not owned and leaves no gap.
    EXPECT_EQ(at(item("m_skin_2")), (engine::Vector3{25, -20, 0}));
    EXPECT_EQ(item("m_skin_2")->transform()->find("Name")->gameObject()->getComponent<engine::Text>()->text,
              "雨衣努嚕");
    EXPECT_EQ(at(item("m_skin")).x, 135) << "the shortcut named m_skin";
    EXPECT_FALSE(item("m_skin_1")) << "not owned";
    EXPECT_EQ(at(item("Skin_Molding_shop(Clone)")).x, ui_prop_manageer::kParkX);

    // The strip has to be closed before the new skin can show: items are built once per opening,
    // so only the next opening reads the changed list.
    bar->open_prop();
    frames(1);
    ownFarm(farmSkins[1], 2);
    open();
    bar->Notian_Skin();
    int farmItems = 0;
    // The comparison adds 1 for each owned farm skin. The shortcut has another name and is not
    // counted.
    for (engine::GameObject* g : strip()) farmItems += g->name() == "Skin_Prop(Clone)";
    EXPECT_EQ(farmItems, 3) << "built again from the current lists";
}

// The spring works on the strip only while no finger holds it and only outside the range from
// max_X to O_X. With five props that range is 120 wide.
TEST_F(PropBagTest, TheStripSpringsBackInsideItsLimitsOnceTheFingerIsUp) {
    props({{kGrowth, "prop_1_50", 1, 1},
           {kGrowth100, "prop_1_100", 1, 1},
           {kBird, "prop_2_24", 1, 1},
           {kCover, "prop_7_48", 1, 1},
           {kLamp, "prop_8_1", 1, 1}});
    open();
    engine::Transform* club = bar->propUI->transform();
    const float right = bar->O_X;
    const float left = bar->max_X;
    ASSERT_EQ(left, right - 120);

    bar->propUIDown();
    // Both coordinates are moved off: x goes 50 past the right end and y to 7, so the test can see
    // that the release brings both back.
    club->setLocalPosition({right + 50, 7, 0});
    frames(5);
    EXPECT_EQ(club->localPosition().x, right + 50) << "held: no spring";
    bar->propUIUp();
    // A frame closes 0.3 of the gap, so after 40 frames the 50 units have shrunk to 50 * 0.7^40,
    // far below the tolerance of 0.01.
    frames(40);
    EXPECT_NEAR(club->localPosition().x, right, 0.01);
    EXPECT_NEAR(club->localPosition().y, bar->OLocalPos.y, 0.01) << "past the right end the whole position returns";

    club->setLocalPosition({left - 80, bar->OLocalPos.y, 0});
    frames(1);
    // Starting 80 past the left limit, one frame brings the strip back by 0.3 * 80 = 24, which
    // leaves it 56 outside.
    EXPECT_NEAR(club->localPosition().x, left - 80 + 0.3f * 80, 0.01);
    frames(40);
    EXPECT_NEAR(club->localPosition().x, left, 0.01);
    club->setLocalPosition({right - 30, bar->OLocalPos.y, 0});
    frames(10);
    // Compared exactly, since inside the limits the spring must not move the strip at all.
    EXPECT_EQ(club->localPosition().x, right - 30) << "inside the limits it stays";
}

TEST_F(PropBagTest, DraggingMovesTheStripByTheFingerExceptInTheTutorial) {
    props({});
    open();
    engine::Transform* club = bar->propUI->transform();
    const float x0 = club->localPosition().x;
    // With no props both scroll limits coincide, so an unheld strip would spring back during these
    // frames and spoil the distance measured.
    bar->propUIDown();
    // The movement is the difference between two frames, so a first position is needed as
    // reference. From 300 to 200 is -100, which is then scaled by TouchSpeed.
    engine::Input::setPointers({{0, {300, 100}}});
    frames(1);
    engine::Input::setPointers({{0, {200, 100}}});
    frames(1);
    bar->PropUIDrag();
    EXPECT_NEAR(club->localPosition().x, x0 - 100 * earth_sql::TouchSpeed, 1e-3);

    // mbr_new_player 0 means the tutorial is running. The finger moves another -100, but the
    // expected position is still that of the first drag.
    HubContext::member().mbr_new_player = 0;
    engine::Input::setPointers({{0, {100, 100}}});
    frames(1);
    bar->PropUIDrag();
    EXPECT_NEAR(club->localPosition().x, x0 - 100 * earth_sql::TouchSpeed, 1e-3);
}

TEST_F(PropBagTest, ATapOutsideClosesTheBarUnlessAPropIsDraggedOrTheTutorialRuns) {
    props({{kCover, "prop_7_48", 1, 1}});
    // A tap on empty ground: the ray meets nothing.
    auto tap = [&] {
        engine::Input::addTap({0, {360, 900}});
        frames(2);
    };
    // Each of the last three cases sets one condition only, so a failure names the one that did
    // not keep the bar open.
    struct Case {
        const char* when;
        bool dragging;
        bool tutorial;
        bool collider;
        bool closes;
    } cases[] = {{"empty ground", false, false, false, true},
                 {"a prop is dragged", true, false, false, false},
                 {"the tutorial runs", false, true, false, false},
                 {"over a collider", false, false, true, false}};
    for (const Case& c : cases) {
        open();
        ASSERT_TRUE(barOpen()) << c.when;
        // Both flags are set after open(), so the bar opens first and they are there to be read
        // when the tap arrives.
        bar->set_useing_tool(c.dragging);
        HubContext::member().mbr_new_player = c.tutorial ? 0 : 1;
        engine::GameObject* block = nullptr;
        if (c.collider) {
            // The block stands where the tap's ray meets it, which makes the tap count as one on
            // an object and not on empty ground.
            block = object("ui_block", {0, 0, 0});
            block->addComponent<engine::BoxCollider2D>()->size = {40, 40};
        }
        tap();
        EXPECT_EQ(!barOpen(), c.closes) << c.when;
        // In the cases where the bar stays open it is closed by hand, so that the next round
        // starts from a closed bar.
        if (barOpen()) bar->open_prop();
        // The block must be gone before the next round, and the frame below lets its removal and
        // the closing take effect.
        if (block) engine::destroy(block);
        bar->set_useing_tool(false);
        frames(1);
    }
}

TEST_F(PropBagTest, TabTintsFollowTheTappedTabAndComeBackFromTheSavedOnes) {
    props({});
    open();
    engine::GameObject* skins = engine::GameObject::find("notian_skin");
    // The tap goes through the button on the tab's touch child and not through the bar, so this
    // also covers the path from button to bar.
    skins->transform()->find("touch")->gameObject()->getComponent<button_prop_club>()->touch();
    EXPECT_EQ(tintOf("notian_skin"), bar->choose_color);
    EXPECT_EQ(captionOf("notian_skin"), engine::Color::white());
    EXPECT_EQ(tintOf("notian_use"), bar->o_color);
    EXPECT_EQ(captionOf("notian_use"), bar->o_color_text);
    EXPECT_EQ(bar->which_button.get(), skins);

    // save_color must come before des_obj, which puts the selected tab back to its resting tint.
    // load_color can then only restore what was saved.
    bar->save_color();
    bar->des_obj();
    EXPECT_EQ(tintOf("notian_skin"), bar->o_color);
    bar->load_color();
    EXPECT_EQ(tintOf("notian_skin"), bar->choose_color);
    // The tint is cleared again so that the next call has to bring it back. color_to_o_color works
    // from the selected tab and needs no saved colours.
    bar->des_obj();
    bar->color_to_o_color();
    EXPECT_EQ(tintOf("notian_skin"), bar->choose_color) << "the selected tab keeps its tint";
    EXPECT_EQ(tintOf("nubu_skin"), bar->o_color);
}

}  // namespace
