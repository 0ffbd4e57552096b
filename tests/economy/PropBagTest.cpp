// The prop bag bar over the farm's heads-up display: opening and closing, the tabs' layout and
// parking, the scroll limits and the spring back, closing by a tap outside.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "economy/button_prop_club.h"
#include "tests/economy/PropBagFixture.h"

namespace {

using economytest::PropBagTest;

const char* kGrowth = "00000000-0000-0000-0000-00000000b001";
const char* kGrowth100 = "00000000-0000-0000-0000-00000000b002";
const char* kBird = "00000000-0000-0000-0000-00000000b003";
const char* kCover = "00000000-0000-0000-0000-00000000b004";
const char* kLamp = "00000000-0000-0000-0000-00000000b005";
const char* kWater = "00000000-0000-0000-0000-00000000b006";
const char* kLife = "00000000-0000-0000-0000-00000000b007";

engine::Color tintOf(const std::string& tab) {
    return engine::GameObject::find(tab)->getComponent<engine::Image>()->color;
}
engine::Color captionOf(const std::string& tab) {
    return engine::GameObject::find(tab + "/frame/label")->getComponent<engine::Text>()->color;
}

TEST_F(PropBagTest, FarmAndCreatureTabsPlaceTheirPropsAndParkTheRest) {
    props({{kGrowth, "prop_1_50", 1, 2},
           {kBird, "prop_2_24", 1, 1},
           {kCover, "prop_7_48", 1, 3},
           {kWater, "prop_3", 2, 4},
           {kLife, "prop_4", 2, 1}});
    open();
    ASSERT_TRUE(barOpen());
    ASSERT_EQ(strip().size(), 7u) << "five props, the music item and the shop shortcut";
    EXPECT_EQ(at(item("prop_1_50")), (engine::Vector3{0, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_2_24")), (engine::Vector3{60, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_7_48")), (engine::Vector3{120, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_3")).x, ui_prop_manageer::kParkX);
    EXPECT_EQ(at(item("prop_4")).x, ui_prop_manageer::kParkX);
    EXPECT_EQ(at(bar->headset.get()), (engine::Vector3{180, -4, 0}));
    EXPECT_EQ(at(bar->prop_shop_but.get()), (engine::Vector3{240, 0, 0}));
    EXPECT_EQ(bar->prop_shop_but->transform()->localScale(), (engine::Vector3{0.5093378f, 0.5093378f, 1}));
    EXPECT_EQ(bar->max_X, bar->O_X) << "three props and the music item do not scroll";
    EXPECT_EQ(bar->NowMode, ui_prop_manageer::ButtonMode::Notian);
    EXPECT_EQ(tintOf("notian_use"), bar->choose_color);
    EXPECT_EQ(captionOf("notian_use"), engine::Color::white());
    EXPECT_EQ(tintOf("nubu_use"), bar->o_color);
    EXPECT_EQ(captionOf("nubu_use"), bar->o_color_text);

    bar->notian_use(2);
    EXPECT_EQ(at(item("prop_3")), (engine::Vector3{0, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_4")), (engine::Vector3{60, -6.4f, 0}));
    EXPECT_EQ(at(item("prop_1_50")).x, ui_prop_manageer::kParkX);
    EXPECT_EQ(at(bar->headset.get()).x, 120);
    EXPECT_EQ(bar->NowMode, ui_prop_manageer::ButtonMode::Nuru);
    EXPECT_EQ(tintOf("nubu_use"), bar->choose_color);
    EXPECT_EQ(tintOf("notian_use"), bar->o_color);

    bar->open_prop();
    EXPECT_FALSE(barOpen());
    frames(1);
    EXPECT_TRUE(strip().empty()) << "closing empties the strip";
}

TEST_F(PropBagTest, ScrollLimitGrowsWithThePlacedItems) {
    const char* ids[] = {kGrowth, kGrowth100, kBird, kCover, kLamp};
    const char* codes[] = {"prop_1_50", "prop_1_100", "prop_2_24", "prop_7_48", "prop_8_1"};
    struct Case {
        int owned;
        float left;  // max_X − O_X
    } cases[] = {{0, 0}, {3, 0}, {4, -60}, {5, -120}};
    for (const Case& c : cases) {
        std::vector<Prop> list;
        for (int i = 0; i < c.owned; ++i) list.push_back({ids[i], codes[i], 1, 1});
        props(list);
        open();
        EXPECT_EQ(bar->max_X - bar->O_X, c.left) << c.owned << " props";
        if (c.owned == 0) {
            EXPECT_EQ(at(bar->headset.get()).x, 0);
            EXPECT_EQ(at(bar->prop_shop_but.get()).x, 60);
        }
        bar->open_prop();
        frames(1);
    }
}

TEST_F(PropBagTest, TheTutorialPutsTheStrongGrowthPropThird) {
    props({{kGrowth100, "prop_1_100", 1, 1},
           {kBird, "prop_2_24", 1, 1},
           {kCover, "prop_7_48", 1, 1},
           {kLamp, "prop_8_1", 1, 1}});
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
    engine::Transform* club = bar->propUI->transform();
    for (const char* name : {"Skin_Prop(Clone)", "Skin_Prop(Clone)", "Skin_Molding_shop(Clone)"})
        engine::GameObject::createRect(name, club);
    for (const char* name : {"m_skin_1", "m_skin_2", "m_skin_3", "m_skin_4", "m_skin"})
        engine::GameObject::createRect(name, club);

    bar->notian_use(3);
    std::vector<float> farmSkins;
    for (engine::GameObject* g : strip()) {
        if (g->name().rfind("Skin", 0) == 0) {
            EXPECT_EQ(at(g).y, -20);
            farmSkins.push_back(at(g).x);
        } else {
            EXPECT_EQ(at(g).x, ui_prop_manageer::kParkX) << g->name();
        }
    }
    EXPECT_EQ(farmSkins, (std::vector<float>{25, 135, 245}));
    EXPECT_EQ(bar->max_X, bar->O_X) << "two skins and the shortcut";

    bar->notian_use(4);
    EXPECT_EQ(at(item("m_skin")).x, 465);
    EXPECT_EQ(bar->max_X - bar->O_X, -220) << "four skins and the shortcut";
    EXPECT_EQ(at(item("prop_7_48")).x, ui_prop_manageer::kParkX);

    bar->notian_use(1);
    for (engine::GameObject* g : strip()) {
        if (g->name().rfind("m_skin", 0) == 0 || g->name().rfind("Skin", 0) == 0) {
            EXPECT_EQ(at(g).x, ui_prop_manageer::kParkX) << g->name();
        }
    }
    EXPECT_EQ(at(item("prop_7_48")).x, 0);
}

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
    club->setLocalPosition({right + 50, 7, 0});
    frames(5);
    EXPECT_EQ(club->localPosition().x, right + 50) << "held: no spring";
    bar->propUIUp();
    frames(40);
    EXPECT_NEAR(club->localPosition().x, right, 0.01);
    EXPECT_NEAR(club->localPosition().y, bar->OLocalPos.y, 0.01) << "past the right end the whole position returns";

    club->setLocalPosition({left - 80, bar->OLocalPos.y, 0});
    frames(1);
    EXPECT_NEAR(club->localPosition().x, left - 80 + 0.3f * 80, 0.01);
    frames(40);
    EXPECT_NEAR(club->localPosition().x, left, 0.01);
    club->setLocalPosition({right - 30, bar->OLocalPos.y, 0});
    frames(10);
    EXPECT_EQ(club->localPosition().x, right - 30) << "inside the limits it stays";
}

TEST_F(PropBagTest, DraggingMovesTheStripByTheFingerExceptInTheTutorial) {
    props({});
    open();
    engine::Transform* club = bar->propUI->transform();
    const float x0 = club->localPosition().x;
    bar->propUIDown();
    engine::Input::setPointers({{0, {300, 100}}});
    frames(1);
    engine::Input::setPointers({{0, {200, 100}}});
    frames(1);
    bar->PropUIDrag();
    EXPECT_NEAR(club->localPosition().x, x0 - 100 * earth_sql::TouchSpeed, 1e-3);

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
        bar->set_useing_tool(c.dragging);
        HubContext::member().mbr_new_player = c.tutorial ? 0 : 1;
        engine::GameObject* block = nullptr;
        if (c.collider) {
            block = object("ui_block", {0, 0, 0});
            block->addComponent<engine::BoxCollider2D>()->size = {40, 40};
        }
        tap();
        EXPECT_EQ(!barOpen(), c.closes) << c.when;
        if (barOpen()) bar->open_prop();
        if (block) engine::destroy(block);
        bar->set_useing_tool(false);
        frames(1);
    }
}

TEST_F(PropBagTest, TabTintsFollowTheTappedTabAndComeBackFromTheSavedOnes) {
    props({});
    open();
    engine::GameObject* skins = engine::GameObject::find("notian_skin");
    skins->transform()->find("touch")->gameObject()->getComponent<button_prop_club>()->touch();
    EXPECT_EQ(tintOf("notian_skin"), bar->choose_color);
    EXPECT_EQ(captionOf("notian_skin"), engine::Color::white());
    EXPECT_EQ(tintOf("notian_use"), bar->o_color);
    EXPECT_EQ(captionOf("notian_use"), bar->o_color_text);
    EXPECT_EQ(bar->which_button.get(), skins);

    bar->save_color();
    bar->des_obj();
    EXPECT_EQ(tintOf("notian_skin"), bar->o_color);
    bar->load_color();
    EXPECT_EQ(tintOf("notian_skin"), bar->choose_color);
    bar->des_obj();
    bar->color_to_o_color();
    EXPECT_EQ(tintOf("notian_skin"), bar->choose_color) << "the selected tab keeps its tint";
    EXPECT_EQ(tintOf("nubu_skin"), bar->o_color);
}

}  // namespace
